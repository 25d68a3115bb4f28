/*
 * Paces a sender of uevents so that the monitors' socket queues do not fill. BeforeSending adds up
 * what was sent and, once the next batch could pass the limit, polls Look until the queues are
 * empty, cannot be inspected or the time is up. Look asks the kernel over netlink for the unix
 * sockets' receive queues and picks out those of the testbed. CaughtUp clears the count when the
 * caller knows better. The count has no lock, so sending and resetting belong on one thread.
 */
#include "UeventListeners.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

UeventListeners::UeventListeners(std::string root)
    : mRoot(std::move(root))
    , mLimit(QueueLimit())
{
}

void UeventListeners::BeforeSending(int events, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // With a limit of 10 and 8 sent, 2 more go out at once, while 3 more wait. With nothing
    // outstanding even an oversized batch passes, as waiting could not make more room.
    while (mSent > 0 && mSent + events > mLimit) {
        const Queues queues = Look();
        // Without the socket statistics there is nothing to wait for.
        if (queues != Queues::Unread || deadline.hasExpired()) {
            // The wait never refuses the batch: after a time-out, too, the count starts afresh and
            // the caller sends.
            mSent = 0;
            break;
        }
        // Nothing signals a monitor's read: look again shortly.
        QThread::usleep(500);
    }
    mSent += events;
}

void UeventListeners::CaughtUp()
{
    mSent = 0;
}

int UeventListeners::QueueLimit()
{
    QFile file(QStringLiteral("/proc/sys/net/unix/max_dgram_qlen"));
    bool ok = false;
    // A file that does not open leaves ok false, so a missing, malformed or non-positive limit
    // falls back to 10.
    const int limit = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
    // The kernel queues one datagram beyond the limit: that one stays a margin for the
    // uevents another part of the test may send.
    return ok && limit > 0 ? limit : 10;
}

UeventListeners::Queues UeventListeners::Look() const
{
    const int fd = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return Queues::Unknown;
    // The kernel expects the request right behind the header, so both go out as one block whose
    // length covers the two.
    struct
    {
        nlmsghdr header;
        unix_diag_req request;
    } message {};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // The dump flag asks for all matching sockets instead of one. The answer may take several
    // reads and ends with NLMSG_DONE.
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = AF_UNIX;
    // Every state bit is set, so no socket is left out for its state.
    message.request.udiag_states = ~0u;
    message.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_RQLEN;
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel)
        < 0) {
        close(fd);
        return Queues::Unknown;
    }
    // For a datagram socket the statistics give the size of the first unread uevent.
    const std::string prefix = mRoot + "/event";
    // Stays Empty unless a matching socket has something unread, so a testbed without monitors
    // never holds up the sender.
    Queues queues = Queues::Empty;
    bool done = false;
    alignas(nlmsghdr) char buffer[32768];
    while (!done) {
        const ssize_t received = recv(fd, buffer, sizeof buffer, 0);
        if (received <= 0) {
            // A dump cut short proves nothing, so this replaces even an Unread already found.
            queues = Queues::Unknown;
            break;
        }
        int length = static_cast<int>(received);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, length);
             header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                if (header->nlmsg_type == NLMSG_ERROR)
                    queues = Queues::Unknown;
                done = true;
                break;
            }
            const auto* socketInfo = static_cast<const unix_diag_msg*>(NLMSG_DATA(header));
            // What remains after the netlink header and the fixed part is attributes: a message of
            // 60 bytes has 60 - 32 = 28 bytes of them.
            int attributes = static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof *socketInfo));
            std::string name;
            unsigned int unread = 0;
            for (auto* attribute
                 = reinterpret_cast<rtattr*>(const_cast<unix_diag_msg*>(socketInfo + 1));
                 RTA_OK(attribute, attributes); attribute = RTA_NEXT(attribute, attributes)) {
                // The name is taken by its payload length, since the attribute need not end in a
                // null byte.
                if (attribute->rta_type == UNIX_DIAG_NAME)
                    name.assign(
                        static_cast<const char*>(RTA_DATA(attribute)), RTA_PAYLOAD(attribute));
                else if (attribute->rta_type == UNIX_DIAG_RQLEN)
                    unread = static_cast<const unix_diag_rqlen*>(RTA_DATA(attribute))->udiag_rqueue;
            }
            if (unread > 0 && name.compare(0, prefix.size(), prefix) == 0
                && queues == Queues::Empty)
                queues = Queues::Unread;
        }
    }
    close(fd);
    return queues;
}
