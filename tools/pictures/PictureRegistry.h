#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// Every picture the program shows is painted by a function registered here by its group's
// source file, so a new group needs no change anywhere else.
class PictureRegistry
{
public:
    using PaintFunction = std::function<void(QPainter& painter, const QSize& size)>;

    struct Picture
    {
        QString name;
        QSize size;
        PaintFunction paint;
    };

    // A static object of this type registers one picture at start-up.
    struct Add
    {
        Add(const QString& name, const QSize& size, PaintFunction paint);
    };

    // An instruction sheet's picture: painted on its own sunken white panel, so the sheet
    // background stays plain for the dialogs that show no picture.
    struct AddInstruction
    {
        AddInstruction(const QString& name, PaintFunction paint);
    };
    static const QSize cInstructionSize;

    static std::vector<Picture>& Pictures();
};
