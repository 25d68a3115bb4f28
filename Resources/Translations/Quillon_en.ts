<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>DeviceListWidget</name>
    <message>
        <source>No device connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Orvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dablo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travo3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmissionTest</name>
    <message>
        <source>White measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>My locale</source>
        <extracomment>eg. de, en, es, fr, it, ja, pt, zh_CN, zh_TW</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>My language</source>
        <extracomment>translate to own language, eg. English, Francais, Deutsch</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>NyvelDialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NyvelSingleTest</name>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB power problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early scan start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument not moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button not pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo not mounted properly on Travo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travo white tile dirty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo ready to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travo attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travo disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NyvelSuite</name>
    <message>
        <source>Orvo Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleTest</name>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disconnect the instrument, reconnect it and try again. Contact Korvel Customer Service if this doesn&apos;t solve the issue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestThread</name>
    <message>
        <source>Tip:
%1</source>
        <comment>Dialog message. Eg: &apos;Tip: put instrument on white tile&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to repeat this test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
