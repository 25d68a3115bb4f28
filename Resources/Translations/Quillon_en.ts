<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <comment>where %1 could be 'Quillon'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version %1</source>
        <comment>%1 application version</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checks Korvel colour measurement instruments.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copyright Korvel. All rights reserved.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Dablo</name>
    <message>
        <source>No error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button not pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button was pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Substrate position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibration position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projector position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient position</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloButtonPosition</name>
    <message>
        <source>Button and Sensor Position Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'measure button test'</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloCalibration</name>
    <message>
        <source>Calibration Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient calibration</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloDeviceDialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please press the Dablo button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please release the Dablo button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn your Dablo dial to the down position, and press the Dablo button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn your Dablo dial to the calibration position, and press the Dablo button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn your Dablo dial to the projector position, and press the Dablo button</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn your Dablo dial to the ambient position, and press the Dablo button</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloDeviceInfo</name>
    <message>
        <source>Instrument Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <comment>as separator 'Serial number: 1234'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supplier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient Light</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Scan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measurement Modes</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloEmission</name>
    <message>
        <source>Emission</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare Dablo for emission measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare emission measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wrong position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn your Dablo dial to the down position.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloMeasurements</name>
    <message>
        <source>Measurement Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare Measurements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check electronic noise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bright measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance drift</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance spot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measurement %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check measurement result</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance drift</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance scan</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DabloSuite</name>
    <message>
        <source>Dablo Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dablo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DeviceListWidget</name>
    <message>
        <source>No device connected</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vesk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dablo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glimo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EmissionDialog</name>
    <message>
        <source>Please place your Orvo instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please prepare your Dablo for emission measurement. Make sure that:
- the instrument is in its protective case
- the sliding door is open
- the instrument is hanging on the monitor
- the dial is in the down position.

Click below to continue the test.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please place your Glimo instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please place your Orvo3 instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EmissionTest</name>
    <message>
        <source>White measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gray measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Black measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Green measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Glimo2DeviceInfo</name>
    <message>
        <source>Instrument Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Unsupported Glimo2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <extracomment>as separator 'Serial number: 1234'</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glimo Nimo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glimo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Version 2)</source>
        <extracomment>Glimo (Version x)</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Version 1)</source>
        <extracomment>Glimo (Version x)</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measurement Modes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission</source>
        <extracomment>list of supported measure modes: 'Emission, Ambient Light'</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, Ambient Light</source>
        <extracomment>list of supported measure modes: 'Emission, Ambient Light'</extracomment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Glimo2Emission</name>
    <message>
        <source>Emission</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screen type</source>
        <extracomment>Display type (LCD or CRT)</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select your screen type:</source>
        <extracomment>Dialog question. Choices are LCD or CRT</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LCD</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CRT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibrate on plan surface</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure the Glimo is on a plan surface!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare Glimo for emission measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Glimo disconnected)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibrate on white</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Glimo2Suite</name>
    <message>
        <source>Glimo Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glimo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Korvel::Sdk::Zephel::UpdateChecker</name>
    <message>
        <source>The address of the update information is not usable.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A new version %1 is available. You are using version %2.</source>
        <comment>%1 the new version, %2 the running one</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please get it from your Korvel dealer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You can get it here:
%1</source>
        <comment>%1 a web address</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version %1 is the current version.</source>
        <comment>%1 the running version</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The check for a new version failed.</source>
        <translation type="unfinished" />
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
    <name>MainWindow</name>
    <message>
        <source>support.html</source>
        <comment>path to support file</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;File</source>
        <comment>Menu title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Start Test</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>shortcut for command 'Start Test'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>shortcut for command 'Save Log As...'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service</source>
        <comment>Menu title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emergency Restore</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo White Transfer</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo long-term lamp tests</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>Menu title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;About</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check for &amp;Update...</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Support</source>
        <comment>Menu item and toolbar</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quillon</source>
        <comment>Application name, Window title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This application performs a functionality check of your Korvel Nyvel color measurement instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please connect your instrument, and press the Start button. During the testing procedure you will be prompted to operate your instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please follow the instructions carefully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quit any other applications that may use your Korvel Nyvel instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refer to the application help for additional information about the test and instructions in case of a test failure.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supported instruments:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Travo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Orvo3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Travo3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Tintu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Strel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Glimo 1 &amp; 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> - Dablo Lirra &amp; Marro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome to %1</source>
        <comment>where %1 could be 'Quillon'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overall test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Single test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborting...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log (*.log)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Test report was not saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to save the result of the test in a report before exiting?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelDialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelResultDisposer</name>
    <message>
        <source>Please make sure that no objects are leaning or resting on the Travo table.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure that the Orvo is correctly mounted on the Travo table.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelSingleTest</name>
    <message>
        <source>No error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>USB power problem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient movement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Excessive movement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Early scan start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument not moved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wavelength shift</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button not pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position not reached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illegal position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo not mounted properly on Travo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo white tile dirty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo button pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo ready to scan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo attached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo attached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo disconnected</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelSuite</name>
    <message>
        <source>Orvo Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelSuiteProLamp</name>
    <message>
        <source>Orvo long-term lamp test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelSuiteRestore</name>
    <message>
        <source>Restore Orvo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestButton</name>
    <message>
        <source>Button test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press the measurement button on your Orvo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'button test'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestEmission</name>
    <message>
        <source>Emission test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check if the Orvo is positioned properly on the white tile!
Is the protection slider of the white tile open?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare the instrument for emission measurement</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument inspection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vesk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo (M2 only)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CPLD version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lamp burning time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>time in seconds, eg. 354 seconds</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spot measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Factory calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supplier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recertification date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warranty start date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestNoise</name>
    <message>
        <source>Noise Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Noise measurements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Noise result</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark measurement</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestOpen</name>
    <message>
        <source>Open instrument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument is already in use.
Please quit all Nyvel applications first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument revision '%1' is not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument revision</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the Orvo placed on the white tile?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please connect the Orvo directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Spot calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Spot measurement %1</source>
        <comment>number, eg 3</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lamp test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance drift test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Scan calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dual Reflectance Spot calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dual Reflectance Spot test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dual Reflectance Scan calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Scan test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restoring standard lamp conditions. This is infrequently necessary. Please leave the instrument on the white tile during the process.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestRestore</name>
    <message>
        <source>Restore Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your Orvo serial number in format xxxx-yyyyyy.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No serial number was entered. Please enter the Orvo serial number.</source>
        <comment>Tip when user entered no serial number</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wait for Orvo Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Don't disconnect the device during update procedure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number doesn't match with restore file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the restore file supplied for this device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore file is corrupted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The restore file is corrupted.
Please contact Korvel Customer Service.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This device can't be restored</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NyvelTestZebra</name>
    <message>
        <source>Positioning Sensor Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan with positioning sensors</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place Orvo on the left end of the aluminum ruler.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press and hold the button.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slide the Orvo to the right end of the aluminum ruler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>and back to the left end.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Release the button.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument moved too fast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Moving distance: %1 cm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move your Orvo from one end to the other end of the ruler and back.</source>
        <comment>help after test failed</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No movement of your Orvo detected. Make sure you placed your Orvo on the aluminum ruler.</source>
        <comment>help after test failed</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3Dialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip</source>
        <comment>buttontext</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3SingleTest</name>
    <message>
        <source>No error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>USB power problem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient movement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Excessive movement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Early scan start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument not moved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wavelength shift</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button not pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position not reached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illegal position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 not mounted properly on Travo 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo 3 white tile dirty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 button pressed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 ready to scan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 attached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo 3 attached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo 3 disconnected</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3Suite</name>
    <message>
        <source>Orvo 3 Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3SuiteProLamp</name>
    <message>
        <source>Orvo 3 long-term lamp test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3SuiteRestore</name>
    <message>
        <source>Restore Orvo 3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestAmbient</name>
    <message>
        <source>Ambient test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the right head mounted (Standard and ambient light measuring head)?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the Orvo 3 placed on the white tile?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please connect the Orvo 3 directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient light measuring head not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level of measurement too low (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestButton</name>
    <message>
        <source>Button test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>M3-Head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standard-Head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient light measuring head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press the measurement button on your Orvo3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please mount the M3-head on the Orvo 3 instrument.
Make sure that the device is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please mount the standard-head on the Orvo 3 instrument.
Make sure that the device is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please mount the ambient light measuring head on the Orvo 3 instrument.
Point the device towards a light source.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure the Orvo 3 instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'button test'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skipped</source>
        <comment>test skipped</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestEmission</name>
    <message>
        <source>Emission test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check if the Orvo 3 is positioned properly on the white tile!
Is the protection slider of the white tile open?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare the instrument for emission measurement</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument inspection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number Orvo 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LED usage time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>time in seconds, eg. 354 seconds</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance spot measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance scan measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission spot measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emission scan measurement count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Factory calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Supplier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recertification date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warranty start date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestLamp</name>
    <message>
        <source>Orvo 3 Lamp test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wait for %1 minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This test will take a few moments.
Please do not touch the instrument and do not use any Orvo 3 application during the test.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance long-term drift test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestLed</name>
    <message>
        <source>White</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wavelength reference</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LED Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device not opened in previous test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level '%1': %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level of '%1' (%2) too low (&lt; %3)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestNoise</name>
    <message>
        <source>Noise Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark measurement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Noise measurements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Noise result</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestOpen</name>
    <message>
        <source>Open instrument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument is already in use.
Please quit all Orvo 3 applications first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance test (M3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the right head mounted (Standard or M3)?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Is the Orvo 3 placed on the white tile?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please connect the Orvo 3 directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Spot calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Spot measurement %1</source>
        <comment>number, eg 3</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illumination test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance drift test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Scan calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance Scan test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestRestore</name>
    <message>
        <source>Restore Orvo 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your Orvo 3 serial number in format xxxx-yyyyyy.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No serial number was entered. Please enter the Orvo 3 serial number.</source>
        <comment>Tip when user entered no serial number</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wait for Orvo 3 Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty Serial Number</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestSensors</name>
    <message>
        <source>Sensor Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device not opened in previous test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature: %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage: %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor %1: %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature too low (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature too high (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage too low (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage too high (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor value %0 too low (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor value %0 too high (is: %1, limit: %2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Orvo3TestZebra</name>
    <message>
        <source>Positioning Sensor Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan with positioning sensors</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Place Orvo 3 on the left end of the aluminum ruler.
Press and hold the button.
Slide the Orvo 3 to the right end of the aluminum ruler
and back to the left end.
Release the button.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument moved too fast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (Moving distances forth and back: %1 and %2 cm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move your Orvo 3 from left end to the right end of the ruler and back.</source>
        <comment>help after test failed</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No movement of your Orvo 3 detected. Make sure you placed your Orvo 3 on the aluminum ruler.</source>
        <comment>help after test failed</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OrvoTestLamp</name>
    <message>
        <source>Orvo Lamp test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wait for %1 minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This test will take a few moments.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please do not touch the instrument and do not use any Nyvel application during the test.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflectance long-term drift test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please make sure that no objects are leaning or resting on the Travo 3 table.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure that the Orvo 3 is correctly mounted on the Travo 3 table.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please close all other applications before starting the Restore process.
Make sure that the Orvo is connected correctly.
Do not disconnect your Orvo during the restore process!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter the Orvo serial number here:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nyvel Restore File (*.dump)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SingleTest</name>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please disconnect the instrument, reconnect it and try again. Contact Korvel Customer Service if this doesn't solve the issue.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StrelPrintDialog</name>
    <message>
        <source>Print test chart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;Print test chart&lt;/h2&gt;</source>
        <comment>dlg title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 requires a special test chart for the further test steps.
If you already printed the chart, you can skip this step.</source>
        <comment>%1=Quillon</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;Insert test chart&lt;/h2&gt;</source>
        <comment>dlg title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please insert the test chart into the device now.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <comment>button name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test chart could not be drawn. Please try again, or skip printing if you have the chart already.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The printer could not be used. Please choose another printer, or skip printing if you have the chart already.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test chart was not printed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StrelSuite</name>
    <message>
        <source>Strel Tests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StrelTestHardware</name>
    <message>
        <source>Hardware</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illumination</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X-motor</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home sensor</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Line sensor</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spectral sensor</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No paper in device</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please remove the paper from Strel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print Strel test chart</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paper detection</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeout</source>
        <comment>log entry: user didn't react within some time</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Y-motor</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not working or wrong test chart</source>
        <comment>log entry</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X/Y scale</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Ok or wrong test chart</source>
        <comment>log entry</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StrelTestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device power</source>
        <comment>is device powered?</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please power on your Strel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strel is not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibration data</source>
        <comment>test name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strel corrupt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number Strel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A3+</source>
        <comment>Strel device type</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UVCut</source>
        <comment>Strel device type</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White tile ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibration date</source>
        <translation type="unfinished" />
    </message>
<message>
        <source>Unreadable date: '%1'</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TableInformation</name>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last white transfer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Absolute home movements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Absolute movements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Absolute distance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Relative home movements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Relative movements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Relative distance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Internal instrument parameters</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TestIntro</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Application version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: %1, %2-bit</source>
        <comment>eg 'Application version: 2.5, 32-bit'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SDK version %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TestMissing</name>
    <message>
        <source>No Instrument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No %1 connected</source>
        <comment>eg. 'Orvo', 'Strel', ...</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure your %1 is properly connected to the computer.</source>
        <comment>eg. 'Orvo', 'Strel', ...</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TestSuiteMissingDevice</name>
    <message>
        <source>No %1 instrument found</source>
        <comment>%1 = eg. Orvo'</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TestThread</name>
    <message>
        <source>Tip:
%1</source>
        <comment>Dialog message. Eg: 'Tip: put instrument on white tile'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Repeating test...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to repeat this test?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ABORT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo3</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo3</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Strel</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dablo</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glimo2</source>
        <comment>device name</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3Suite</name>
    <message>
        <source>Travo 3 Tests</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3SuiteWhiteTransfer</name>
    <message>
        <source>Travo 3 White Transfer</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3TestInfo</name>
    <message>
        <source>Travo 3 information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial number Travo3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3TestMeasure</name>
    <message>
        <source>Travo 3 measure</source>
        <comment>test suite name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibration test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spot measurement test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan measurement test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3TestMount</name>
    <message>
        <source>Orvo 3 connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert your Orvo into your Travo 3 instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mount your Orvo 3 to the Travo 3 and click 'Continue'.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mount Orvo 3 on Travo 3</source>
        <comment>Name of 'test'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Orvo 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 not mounted and open</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3TestMove</name>
    <message>
        <source>Travo 3 mechanics</source>
        <comment>test suite name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home position test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Electrostatic foil test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3TestOpen</name>
    <message>
        <source>Open Travo 3 instrument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open instrument</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Travo3WhiteTransfer</name>
    <message>
        <source>Travo 3 White Transfer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Multiple Travo 3 instruments connected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plugin only one Travo 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect Orvo as standalone instrument</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unplug your Orvo from the Travo 3 and connect it directly to the computer or USB hub.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to the Travo 3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibrating...</source>
        <comment>while instrument is calibrating</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measure Travo 3 White Reference</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn the height adjustment wheel of the Travo 3 clockwise, until the white reference is flat on the base plate.

Place the Orvo 3 on the Travo 3 white base (parallel to the backend of the base plate).

Press the Orvo 3 button to measure the white base.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measuring...</source>
        <comment>while instrument is measuring</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo 3 White Reference is too dark.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo 3 disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert Orvo into Travo 3</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disconnect the Orvo with serial number %1 and connect it to the Travo 3 with serial number %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The measured white spectrum is not valid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save new White Base in Travo 3</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    </context>
<context>
    <name>TravoSuite</name>
    <message>
        <source>Travo Tests</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoSuiteWhiteTransfer</name>
    <message>
        <source>Travo White Transfer</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoTestInfo</name>
    <message>
        <source>Serial number Travo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Travo instrument</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoTestMeasure</name>
    <message>
        <source>Travo measure</source>
        <comment>test suite name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibration test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spot measurement test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scan measurement test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoTestMount</name>
    <message>
        <source>Orvo connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert your Orvo into your Travo instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mount your Orvo to the Travo and click 'Continue'.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mount Orvo on Travo</source>
        <comment>Name of 'test'</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Orvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo not mounted and open</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoTestMove</name>
    <message>
        <source>Travo mechanic</source>
        <comment>test suite name</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home position test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Electrostatic foil test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoTestOpen</name>
    <message>
        <source>Open Travo instrument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open instrument</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TravoWhiteTransfer</name>
    <message>
        <source>Travo White Transfer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo disconnected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Multiple Travo instruments connected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plugin only one Travo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect Orvo as standalone instrument</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unplug your Orvo from the Travo and connect it directly to the computer or USB hub.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to the Travo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calibrating...</source>
        <comment>while instrument is calibrating</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measure Travo White Reference</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn the height adjustment wheel of the Travo clockwise, until the white reference is flat on the base plate.

Place the Orvo on the Travo white base (parallel to the back end of the base plate).

Press the Orvo button to measure the white base.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measuring...</source>
        <comment>while instrument is measuring</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Travo White Reference is too dark.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insert Orvo into Travo</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disconnect the Orvo with serial number %1 and connect it to the Travo with serial number %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save new White Base in Travo</source>
        <comment>Name of test</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The measured white spectrum is not valid.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>