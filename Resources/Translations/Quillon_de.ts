<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>DeviceListWidget</name>
    <message>
        <source>No device connected</source>
        <translation>Kein Gerät angeschlossen</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Orvo</source>
        <translation>Orvo</translation>
    </message>
    <message>
        <source>Vesk</source>
        <translation>Vesk</translation>
    </message>
    <message>
        <source>Travo</source>
        <translation>Travo</translation>
    </message>
    <message>
        <source>Dablo</source>
        <translation>Dablo</translation>
    </message>
    <message>
        <source>Strel</source>
        <translation>Strel</translation>
    </message>
    <message>
        <source>Glimo</source>
        <translation>Glimo</translation>
    </message>
    <message>
        <source>Orvo3</source>
        <translation>Orvo3</translation>
    </message>
    <message>
        <source>Travo3</source>
        <translation>Travo3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>My locale</source>
        <extracomment>eg. de, en, es, fr, it, ja, pt, zh_CN, zh_TW</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>My language</source>
        <extracomment>translate to own language, eg. English, Francais, Deutsch</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>NyvelDialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SingleTest</name>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please disconnect the instrument, reconnect it and try again. Contact Korvel Customer Service if this doesn&apos;t solve the issue.</source>
        <translation>Bitte trennen Sie das Gerät, schließen Sie es wieder an und versuchen Sie es erneut. Wenden Sie sich an den Korvel-Kundendienst, falls das Problem dadurch nicht behoben wird.</translation>
    </message>
</context>
<context>
    <name>TestThread</name>
    <message>
        <source>Tip:
%1</source>
        <comment>Dialog message. Eg: &apos;Tip: put instrument on white tile&apos;</comment>
        <translation>Tipp:
%1</translation>
    </message>
    <message>
        <source>Unknown Test</source>
        <translation>Unbekannter Test</translation>
    </message>
    <message>
        <source>Repeating test...</source>
        <translation>Test wird wiederholt...</translation>
    </message>
    <message>
        <source>Do you want to repeat this test?</source>
        <translation>Möchten Sie diesen Test wiederholen?</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABGEBROCHEN</translation>
    </message>
</context>
</TS>
