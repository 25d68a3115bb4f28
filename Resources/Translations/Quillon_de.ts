<?xml version='1.0' encoding='utf-8'?>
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
</TS>