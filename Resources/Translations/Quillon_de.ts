<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <comment>where %1 could be 'Quillon'</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>%1 application version</comment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Checks Korvel colour measurement instruments.</source>
        <translation>Prüft Korvel-Farbmessgeräte.</translation>
    </message>
    <message>
        <source>Copyright Korvel. All rights reserved.</source>
        <translation>Copyright Korvel. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Dablo</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Instrument getrennt</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <source>Button not pressed</source>
        <translation>Taste nicht gedrückt</translation>
    </message>
    <message>
        <source>Button was pressed</source>
        <translation>Taste wurde gedrückt</translation>
    </message>
    <message>
        <source>Substrate position</source>
        <translation>Substratposition</translation>
    </message>
    <message>
        <source>Calibration position</source>
        <translation>Kalibrierposition</translation>
    </message>
    <message>
        <source>Projector position</source>
        <translation>Projektorposition</translation>
    </message>
    <message>
        <source>Ambient position</source>
        <translation>Umgebungslichtposition</translation>
    </message>
</context>
<context>
    <name>DabloButtonPosition</name>
    <message>
        <source>Button and Sensor Position Test</source>
        <translation>Test von Taste und Sensorposition</translation>
    </message>
    <message>
        <source>Unknown position</source>
        <translation>Unbekannte Position</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'measure button test'</comment>
        <translation>Taste</translation>
    </message>
</context>
<context>
    <name>DabloCalibration</name>
    <message>
        <source>Calibration Test</source>
        <translation>Kalibriertest</translation>
    </message>
    <message>
        <source>Reflectance calibration</source>
        <translation>Remissionskalibrierung</translation>
    </message>
    <message>
        <source>Emission calibration</source>
        <translation>Emissionskalibrierung</translation>
    </message>
    <message>
        <source>Ambient calibration</source>
        <translation>Umgebungslichtkalibrierung</translation>
    </message>
</context>
<context>
    <name>DabloDeviceDialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please press the Dablo button</source>
        <translation>Bitte drücken Sie die Taste des Dablo</translation>
    </message>
    <message>
        <source>Please release the Dablo button</source>
        <translation>Bitte lassen Sie die Taste des Dablo los</translation>
    </message>
    <message>
        <source>Turn your Dablo dial to the down position, and press the Dablo button</source>
        <translation>Drehen Sie das Drehrad Ihres Dablo in die untere Position und drücken Sie die Taste des Dablo</translation>
    </message>
    <message>
        <source>Turn your Dablo dial to the calibration position, and press the Dablo button</source>
        <translation>Drehen Sie das Drehrad Ihres Dablo in die Kalibrierposition und drücken Sie die Taste des Dablo</translation>
    </message>
    <message>
        <source>Turn your Dablo dial to the projector position, and press the Dablo button</source>
        <translation>Drehen Sie das Drehrad Ihres Dablo in die Projektorposition und drücken Sie die Taste des Dablo</translation>
    </message>
    <message>
        <source>Turn your Dablo dial to the ambient position, and press the Dablo button</source>
        <translation>Drehen Sie das Drehrad Ihres Dablo in die Umgebungslichtposition und drücken Sie die Taste des Dablo</translation>
    </message>
</context>
<context>
    <name>DabloDeviceInfo</name>
    <message>
        <source>Instrument Information</source>
        <translation>Instrumentinformationen</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>: </source>
        <comment>as separator 'Serial number: 1234'</comment>
        <translation>: </translation>
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation>Kennung des Spektralmoduls</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Remission</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Emission</translation>
    </message>
    <message>
        <source>Ambient Light</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <source>Reflectance Scan</source>
        <translation>Remissionsscan</translation>
    </message>
    <message>
        <source>Measurement Modes</source>
        <translation>Messarten</translation>
    </message>
</context>
<context>
    <name>DabloEmission</name>
    <message>
        <source>Emission</source>
        <translation>Emission</translation>
    </message>
    <message>
        <source>Prepare Dablo for emission measurement</source>
        <translation>Dablo für die Emissionsmessung vorbereiten</translation>
    </message>
    <message>
        <source>Prepare emission measurement</source>
        <translation>Emissionsmessung vorbereiten</translation>
    </message>
    <message>
        <source>Wrong position</source>
        <translation>Falsche Position</translation>
    </message>
    <message>
        <source>Turn your Dablo dial to the down position.</source>
        <translation>Drehen Sie das Drehrad Ihres Dablo in die untere Position.</translation>
    </message>
</context>
<context>
    <name>DabloMeasurements</name>
    <message>
        <source>Measurement Test</source>
        <translation>Messtest</translation>
    </message>
    <message>
        <source>Prepare Measurements</source>
        <translation>Messungen vorbereiten</translation>
    </message>
    <message>
        <source>Instrument Data</source>
        <translation>Instrumentdaten</translation>
    </message>
    <message>
        <source>Dark measurement</source>
        <translation>Dunkelmessung</translation>
    </message>
    <message>
        <source>Check electronic noise</source>
        <translation>Elektronisches Rauschen prüfen</translation>
    </message>
    <message>
        <source>Bright measurement</source>
        <translation>Hellmessung</translation>
    </message>
    <message>
        <source>Reflectance drift</source>
        <translation>Remissionsdrift</translation>
    </message>
</context>
<context>
    <name>DabloReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation>Remissionstest</translation>
    </message>
    <message>
        <source>Reflectance spot</source>
        <translation>Remissionsmessung</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
    </message>
    <message>
        <source>Check measurement result</source>
        <translation>Messergebnis prüfen</translation>
    </message>
    <message>
        <source>Reflectance drift</source>
        <translation>Remissionsdrift</translation>
    </message>
    <message>
        <source>Reflectance scan</source>
        <translation>Remissionsscan</translation>
    </message>
</context>
<context>
    <name>DabloSuite</name>
    <message>
        <source>Dablo Tests</source>
        <translation>Dablo-Tests</translation>
    </message>
    <message>
        <source>Dablo</source>
        <translation>Dablo</translation>
    </message>
</context>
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
    <name>EmissionDialog</name>
    <message>
        <source>Please place your Orvo instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation>Bitte legen Sie Ihr Orvo-Messgerät für die Emissionsmessungen auf den Bildschirm.

Klicken Sie unten, um den Test fortzusetzen.</translation>
    </message>
    <message>
        <source>Please prepare your Dablo for emission measurement. Make sure that:
- the instrument is in its protective case
- the sliding door is open
- the instrument is hanging on the monitor
- the dial is in the down position.

Click below to continue the test.</source>
        <translation>Bitte bereiten Sie Ihr Dablo für die Emissionsmessung vor. Achten Sie darauf, dass:
- das Messgerät in seiner Schutzhülle steckt
- die Schiebetür offen ist
- das Messgerät am Bildschirm hängt
- das Drehrad unten steht.

Klicken Sie unten, um den Test fortzusetzen.</translation>
    </message>
    <message>
        <source>Please place your Glimo instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation>Bitte legen Sie Ihr Glimo-Messgerät für die Emissionsmessungen auf den Bildschirm.

Klicken Sie unten, um den Test fortzusetzen.</translation>
    </message>
    <message>
        <source>Please place your Orvo3 instrument on the screen for emission measurements.

Click below to continue the test.</source>
        <translation>Bitte legen Sie Ihr Orvo3-Messgerät für die Emissionsmessungen auf den Bildschirm.

Klicken Sie unten, um den Test fortzusetzen.</translation>
    </message>
</context>
<context>
    <name>EmissionTest</name>
    <message>
        <source>White measurement</source>
        <translation>Weißmessung</translation>
    </message>
    <message>
        <source>Gray measurement</source>
        <translation>Graumessung</translation>
    </message>
    <message>
        <source>Black measurement</source>
        <translation>Schwarzmessung</translation>
    </message>
    <message>
        <source>Red measurement</source>
        <translation>Rotmessung</translation>
    </message>
    <message>
        <source>Green measurement</source>
        <translation>Grünmessung</translation>
    </message>
    <message>
        <source>Blue measurement</source>
        <translation>Blaumessung</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Emission</translation>
    </message>
</context>
<context>
    <name>Glimo2DeviceInfo</name>
    <message>
        <source>Instrument Information</source>
        <translation>Instrumentinformationen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source> (Unsupported Glimo2)</source>
        <translation> (Nicht unterstütztes Glimo2)</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>: </source>
        <extracomment>as separator 'Serial number: 1234'</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Glimo Nimo</source>
        <translation>Glimo Nimo</translation>
    </message>
    <message>
        <source>Glimo</source>
        <translation>Glimo</translation>
    </message>
    <message>
        <source> (Version 2)</source>
        <extracomment>Glimo (Version x)</extracomment>
        <translation> (Version 2)</translation>
    </message>
    <message>
        <source> (Version 1)</source>
        <extracomment>Glimo (Version x)</extracomment>
        <translation> (Version 1)</translation>
    </message>
    <message>
        <source>Measurement Modes</source>
        <translation>Messmodi</translation>
    </message>
    <message>
        <source>Emission</source>
        <extracomment>list of supported measure modes: 'Emission, Ambient Light'</extracomment>
        <translation>Emission</translation>
    </message>
    <message>
        <source>, Ambient Light</source>
        <extracomment>list of supported measure modes: 'Emission, Ambient Light'</extracomment>
        <translation>, Umgebungslicht</translation>
    </message>
</context>
<context>
    <name>Glimo2Emission</name>
    <message>
        <source>Emission</source>
        <translation>Emission</translation>
    </message>
    <message>
        <source>Screen type</source>
        <extracomment>Display type (LCD or CRT)</extracomment>
        <translation>Bildschirmtyp</translation>
    </message>
    <message>
        <source>Please select your screen type:</source>
        <extracomment>Dialog question. Choices are LCD or CRT</extracomment>
        <translation>Bitte wählen Sie Ihren Bildschirmtyp:</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>CRT</source>
        <translation>CRT</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Calibrate on plan surface</source>
        <translation>Kalibrierung auf ebener Fläche</translation>
    </message>
    <message>
        <source>Please make sure the Glimo is on a plan surface!</source>
        <translation>Bitte stellen Sie sicher, dass das Glimo auf einer ebenen Fläche liegt!</translation>
    </message>
    <message>
        <source>Prepare Glimo for emission measurement</source>
        <translation>Glimo für die Emissionsmessung vorbereiten</translation>
    </message>
    <message>
        <source> (Glimo disconnected)</source>
        <translation> (Glimo getrennt)</translation>
    </message>
    <message>
        <source>Calibrate on white</source>
        <translation>Kalibrierung auf Weiß</translation>
    </message>
</context>
<context>
    <name>Glimo2Suite</name>
    <message>
        <source>Glimo Tests</source>
        <translation>Glimo-Tests</translation>
    </message>
    <message>
        <source>Glimo</source>
        <translation>Glimo</translation>
    </message>
</context>
<context>
    <name>Korvel::Sdk::Zephel::UpdateChecker</name>
    <message>
        <source>The address of the update information is not usable.</source>
        <translation>Die Adresse der Aktualisierungsinformation ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Aktualisierungsserver war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Aktualisierungsinformation konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version %1 is available. You are using version %2.</source>
        <comment>%1 the new version, %2 the running one</comment>
        <translation>Eine neue Version %1 ist verfügbar. Sie verwenden Version %2.</translation>
    </message>
    <message>
        <source>Please get it from your Korvel dealer.</source>
        <translation>Bitte beziehen Sie sie über Ihren Korvel-Händler.</translation>
    </message>
    <message>
        <source>You can get it here:
%1</source>
        <comment>%1 a web address</comment>
        <translation>Sie erhalten sie hier:
%1</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>Version %1 is the current version.</source>
        <comment>%1 the running version</comment>
        <translation>Version %1 ist die aktuelle Version.</translation>
    </message>
    <message>
        <source>The check for a new version failed.</source>
        <translation>Die Suche nach einer neuen Version ist fehlgeschlagen.</translation>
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
    <name>MainWindow</name>
    <message>
        <source>support.html</source>
        <comment>path to support file</comment>
        <translation>support_de.html</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>Menu title</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Start Test</source>
        <comment>Menu item</comment>
        <translation>&amp;Test starten</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <comment>shortcut for command 'Start Test'</comment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <comment>Menu item</comment>
        <translation>Test &amp;stoppen</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <comment>Menu item</comment>
        <translation>&amp;Log speichern unter...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>shortcut for command 'Save Log As...'</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Menu item</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>Menu title</comment>
        <translation>Service</translation>
    </message>
    <message>
        <source>Emergency Restore</source>
        <comment>Menu item</comment>
        <translation>Notfallwiederherstellung</translation>
    </message>
    <message>
        <source>Travo White Transfer</source>
        <comment>Menu item</comment>
        <translation>Travo-Weißübertragung</translation>
    </message>
    <message>
        <source>Orvo long-term lamp tests</source>
        <comment>Menu item</comment>
        <translation>Orvo-Langzeit-Lampentests</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>Menu title</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu title</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>Menu item</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Check for &amp;Update...</source>
        <comment>Menu item</comment>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <comment>Menu item and toolbar</comment>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu item</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillon</source>
        <comment>Application name, Window title</comment>
        <translation>Quillon</translation>
    </message>
    <message>
        <source>This application performs a functionality check of your Korvel Nyvel color measurement instrument.</source>
        <translation>Dieses Programm prüft die Funktion Ihres Korvel-Nyvel-Farbmessgeräts.</translation>
    </message>
    <message>
        <source>Please connect your instrument, and press the Start button. During the testing procedure you will be prompted to operate your instrument.</source>
        <translation>Bitte schließen Sie Ihr Instrument an und drücken Sie die Start-Taste. Während der Prüfung werden Sie aufgefordert, Ihr Instrument zu bedienen.</translation>
    </message>
    <message>
        <source>Please follow the instructions carefully.</source>
        <translation>Bitte folgen Sie den Anweisungen genau.</translation>
    </message>
    <message>
        <source>Quit any other applications that may use your Korvel Nyvel instrument.</source>
        <translation>Beenden Sie alle anderen Programme, die Ihr Korvel-Nyvel-Instrument verwenden könnten.</translation>
    </message>
    <message>
        <source>Refer to the application help for additional information about the test and instructions in case of a test failure.</source>
        <translation>Weitere Informationen zur Prüfung und Hinweise für den Fall eines Fehlschlags finden Sie in der Hilfe des Programms.</translation>
    </message>
    <message>
        <source>Supported instruments:</source>
        <translation>Unterstützte Instrumente:</translation>
    </message>
    <message>
        <source> - Orvo</source>
        <translation> - Orvo</translation>
    </message>
    <message>
        <source> - Travo</source>
        <translation> - Travo</translation>
    </message>
    <message>
        <source> - Orvo3</source>
        <translation> - Orvo3</translation>
    </message>
    <message>
        <source> - Travo3</source>
        <translation> - Travo3</translation>
    </message>
    <message>
        <source> - Tintu</source>
        <translation> - Tintu</translation>
    </message>
    <message>
        <source> - Strel</source>
        <translation> - Strel</translation>
    </message>
    <message>
        <source> - Glimo 1 &amp; 2</source>
        <translation> - Glimo 1 &amp; 2</translation>
    </message>
    <message>
        <source> - Dablo Lirra &amp; Marro</source>
        <translation> - Dablo Lirra &amp; Marro</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <comment>where %1 could be 'Quillon'</comment>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Overall test</source>
        <translation>Gesamttest</translation>
    </message>
    <message>
        <source>Single test</source>
        <translation>Einzeltest</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Log (*.log)</source>
        <translation>Protokoll (*.log)</translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation>Das Protokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Test report was not saved</source>
        <translation>Der Prüfbericht wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Do you want to save the result of the test in a report before exiting?</source>
        <translation>Möchten Sie das Ergebnis der Prüfung vor dem Beenden in einem Bericht speichern?</translation>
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
    <name>NyvelResultDisposer</name>
    <message>
        <source>Please make sure that no objects are leaning or resting on the Travo table.</source>
        <translation>Bitte stellen Sie sicher, dass keine Gegenstände am Travo-Tisch lehnen oder darauf liegen.</translation>
    </message>
    <message>
        <source>Please make sure that the Orvo is correctly mounted on the Travo table.</source>
        <translation>Bitte stellen Sie sicher, dass der Orvo richtig auf dem Travo-Tisch angebracht ist.</translation>
    </message>
</context>
<context>
    <name>NyvelSingleTest</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Messgerät getrennt</translation>
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation>Messgerät wird bereits verwendet</translation>
    </message>
    <message>
        <source>USB power problem</source>
        <translation>Problem mit der USB-Stromversorgung</translation>
    </message>
    <message>
        <source>Insufficient movement</source>
        <translation>Zu wenig Bewegung</translation>
    </message>
    <message>
        <source>Excessive movement</source>
        <translation>Zu viel Bewegung</translation>
    </message>
    <message>
        <source>Early scan start</source>
        <translation>Scan zu früh begonnen</translation>
    </message>
    <message>
        <source>Instrument not moved</source>
        <translation>Messgerät nicht bewegt</translation>
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation>Messgerät beschädigt</translation>
    </message>
    <message>
        <source>Wavelength shift</source>
        <translation>Wellenlängenverschiebung</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <source>Button not pressed</source>
        <translation>Taste nicht gedrückt</translation>
    </message>
    <message>
        <source>Position not reached</source>
        <translation>Position nicht erreicht</translation>
    </message>
    <message>
        <source>Illegal position</source>
        <translation>Unzulässige Position</translation>
    </message>
    <message>
        <source>Orvo not mounted properly on Travo</source>
        <translation>Orvo nicht richtig auf dem Travo angebracht</translation>
    </message>
    <message>
        <source>Travo white tile dirty</source>
        <translation>Weißkachel des Travo verschmutzt</translation>
    </message>
    <message>
        <source>Orvo button pressed</source>
        <translation>Orvo-Taste gedrückt</translation>
    </message>
    <message>
        <source>Orvo ready to scan</source>
        <translation>Orvo bereit zum Scannen</translation>
    </message>
    <message>
        <source>Orvo attached</source>
        <translation>Orvo angeschlossen</translation>
    </message>
    <message>
        <source>Orvo disconnected</source>
        <translation>Orvo getrennt</translation>
    </message>
    <message>
        <source>Travo attached</source>
        <translation>Travo angeschlossen</translation>
    </message>
    <message>
        <source>Travo disconnected</source>
        <translation>Travo getrennt</translation>
    </message>
</context>
<context>
    <name>NyvelSuite</name>
    <message>
        <source>Orvo Tests</source>
        <translation>Orvo-Tests</translation>
    </message>
    <message>
        <source>Orvo</source>
        <translation>Orvo</translation>
    </message>
</context>
<context>
    <name>NyvelSuiteProLamp</name>
    <message>
        <source>Orvo long-term lamp test</source>
        <translation>Orvo-Langzeit-Lampentest</translation>
    </message>
</context>
<context>
    <name>NyvelSuiteRestore</name>
    <message>
        <source>Restore Orvo</source>
        <translation>Orvo wiederherstellen</translation>
    </message>
</context>
<context>
    <name>NyvelTestButton</name>
    <message>
        <source>Button test</source>
        <translation>Tastentest</translation>
    </message>
    <message>
        <source>Press the measurement button on your Orvo.</source>
        <translation>Drücken Sie die Messtaste Ihres Orvo.</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'button test'</comment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte stellen Sie sicher, dass das Orvo-Instrument richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>NyvelTestEmission</name>
    <message>
        <source>Emission test</source>
        <translation>Emissionstest</translation>
    </message>
    <message>
        <source>Emission calibration</source>
        <translation>Emissionskalibrierung</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Check if the Orvo is positioned properly on the white tile!
Is the protection slider of the white tile open?</source>
        <translation>Prüfen Sie, ob das Orvo richtig auf der Weißkachel liegt!
Ist der Schutzschieber der Weißkachel geöffnet?</translation>
    </message>
    <message>
        <source>Prepare the instrument for emission measurement</source>
        <translation>Messgerät für die Emissionsmessung vorbereiten</translation>
    </message>
</context>
<context>
    <name>NyvelTestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation>Instrumentinformationen</translation>
    </message>
    <message>
        <source>Instrument inspection</source>
        <translation>Instrumentprüfung</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Serial number Orvo</source>
        <translation>Seriennummer Orvo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Orvo</source>
        <translation>Orvo</translation>
    </message>
    <message>
        <source>Vesk</source>
        <translation>Vesk</translation>
    </message>
    <message>
        <source>Orvo (M2 only)</source>
        <translation>Orvo (nur M2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>CPLD version</source>
        <translation>CPLD-Version</translation>
    </message>
    <message>
        <source>Dark measurement count</source>
        <translation>Anzahl der Dunkelmessungen</translation>
    </message>
    <message>
        <source>Lamp burning time</source>
        <translation>Brenndauer der Lampe</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>time in seconds, eg. 354 seconds</comment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Spot measurement count</source>
        <translation>Anzahl der Einzelmessungen</translation>
    </message>
    <message>
        <source>Scan measurement count</source>
        <translation>Anzahl der Scanmessungen</translation>
    </message>
    <message>
        <source>Factory calibration</source>
        <translation>Werkskalibrierung</translation>
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation>ID des Spektralmoduls</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Recertification date</source>
        <translation>Datum der Rezertifizierung</translation>
    </message>
    <message>
        <source>Warranty start date</source>
        <translation>Garantiebeginn</translation>
    </message>
</context>
<context>
    <name>NyvelTestNoise</name>
    <message>
        <source>Noise Tests</source>
        <translation>Rauschtests</translation>
    </message>
    <message>
        <source>Noise measurements</source>
        <translation>Rauschmessungen</translation>
    </message>
    <message>
        <source>Noise result</source>
        <translation>Rauschergebnis</translation>
    </message>
    <message>
        <source>Dark measurement</source>
        <translation>Dunkelmessung</translation>
    </message>
</context>
<context>
    <name>NyvelTestOpen</name>
    <message>
        <source>Open instrument</source>
        <translation>Instrument öffnen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Instrument nicht verbunden</translation>
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation>Dieses Instrument ist beschädigt.
Bitte wenden Sie sich an den Korvel-Kundendienst.</translation>
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation>Instrument beschädigt</translation>
    </message>
    <message>
        <source>This instrument is already in use.
Please quit all Nyvel applications first.</source>
        <translation>Dieses Instrument wird bereits verwendet.
Bitte beenden Sie zuerst alle Nyvel-Anwendungen.</translation>
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation>Instrument wird bereits verwendet</translation>
    </message>
    <message>
        <source>This instrument revision '%1' is not supported.</source>
        <translation>Die Instrumentrevision '%1' wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Instrument revision</source>
        <translation>Instrumentrevision</translation>
    </message>
</context>
<context>
    <name>NyvelTestReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation>Remissionstest</translation>
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation>Sind Messkopf und Weißkachel sauber?</translation>
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation>Ist der Schutzschieber der Weißkachel geöffnet?</translation>
    </message>
    <message>
        <source>Is the Orvo placed on the white tile?</source>
        <translation>Liegt das Orvo auf der Weißkachel?</translation>
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation>Versuchen Sie die folgenden Schritte und wiederholen Sie den Test</translation>
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation>Schließen Sie alle anderen Programme.</translation>
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation>Schalten Sie den Ruhezustand aus.</translation>
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation>Schließen Sie den Laptop an das Stromnetz an.</translation>
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation>Entfernen Sie nicht benutzte PCMCIA-Karten.</translation>
    </message>
    <message>
        <source>Please connect the Orvo directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation>Bitte schließen Sie das Orvo direkt an einen USB-Anschluss des Computers an. Schließen Sie es nicht an die Tastatur oder an einen USB-Hub ohne eigene Stromversorgung an.</translation>
    </message>
    <message>
        <source>Reflectance Spot calibration</source>
        <translation>Kalibrierung Remission Einzelmessung</translation>
    </message>
    <message>
        <source>Reflectance Spot measurement %1</source>
        <comment>number, eg 3</comment>
        <translation>Remission Einzelmessung %1</translation>
    </message>
    <message>
        <source>Lamp test</source>
        <translation>Lampentest</translation>
    </message>
    <message>
        <source>Reflectance drift test</source>
        <translation>Remission Drifttest</translation>
    </message>
    <message>
        <source>Reflectance Scan calibration</source>
        <translation>Kalibrierung Remission Scan</translation>
    </message>
    <message>
        <source>Dual Reflectance Spot calibration</source>
        <translation>Kalibrierung Doppelremission Einzelmessung</translation>
    </message>
    <message>
        <source>Dual Reflectance Spot test</source>
        <translation>Test Doppelremission Einzelmessung</translation>
    </message>
    <message>
        <source>Dual Reflectance Scan calibration</source>
        <translation>Kalibrierung Doppelremission Scan</translation>
    </message>
    <message>
        <source>Reflectance Scan test</source>
        <translation>Test Remission Scan</translation>
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation>Orvo-Kalibrierung</translation>
    </message>
    <message>
        <source>Restoring standard lamp conditions. This is infrequently necessary. Please leave the instrument on the white tile during the process.</source>
        <translation>Die Standardbedingungen der Lampe werden wiederhergestellt. Das ist nur selten nötig. Bitte lassen Sie das Messgerät währenddessen auf der Weißkachel.</translation>
    </message>
</context>
<context>
    <name>NyvelTestRestore</name>
    <message>
        <source>Restore Orvo</source>
        <translation>Orvo wiederherstellen</translation>
    </message>
    <message>
        <source>Enter your Orvo serial number in format xxxx-yyyyyy.</source>
        <translation>Geben Sie die Seriennummer Ihres Orvo im Format xxxx-yyyyyy ein.</translation>
    </message>
    <message>
        <source>No serial number was entered. Please enter the Orvo serial number.</source>
        <comment>Tip when user entered no serial number</comment>
        <translation>Es wurde keine Seriennummer eingegeben. Bitte geben Sie die Seriennummer des Orvo ein.</translation>
    </message>
    <message>
        <source>Wait for Orvo Serial Number</source>
        <translation>Warten auf die Seriennummer des Orvo</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Empty Serial Number</source>
        <translation>Keine Seriennummer</translation>
    </message>
    <message>
        <source>Don't disconnect the device during update procedure</source>
        <translation>Trennen Sie das Gerät während der Aktualisierung nicht vom Computer</translation>
    </message>
    <message>
        <source>Serial number doesn't match with restore file</source>
        <translation>Die Seriennummer passt nicht zur Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>Use the restore file supplied for this device.</source>
        <translation>Verwenden Sie die für dieses Gerät gelieferte Wiederherstellungsdatei.</translation>
    </message>
    <message>
        <source>Restore file is corrupted</source>
        <translation>Die Wiederherstellungsdatei ist beschädigt</translation>
    </message>
    <message>
        <source>The restore file is corrupted.
Please contact Korvel Customer Service.</source>
        <translation>Die Wiederherstellungsdatei ist beschädigt.
Bitte wenden Sie sich an den Korvel-Kundendienst.</translation>
    </message>
    <message>
        <source>This device can't be restored</source>
        <translation>Dieses Gerät kann nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>NyvelTestZebra</name>
    <message>
        <source>Positioning Sensor Test</source>
        <translation>Test des Positionssensors</translation>
    </message>
    <message>
        <source>Scan with positioning sensors</source>
        <translation>Scan mit Positionssensoren</translation>
    </message>
    <message>
        <source>Place Orvo on the left end of the aluminum ruler.</source>
        <translation>Setzen Sie das Orvo auf das linke Ende des Aluminiumlineals.</translation>
    </message>
    <message>
        <source>Press and hold the button.</source>
        <translation>Drücken und halten Sie die Taste.</translation>
    </message>
    <message>
        <source>Slide the Orvo to the right end of the aluminum ruler</source>
        <translation>Schieben Sie das Orvo bis zum rechten Ende des Aluminiumlineals</translation>
    </message>
    <message>
        <source>and back to the left end.</source>
        <translation>und zurück zum linken Ende.</translation>
    </message>
    <message>
        <source>Release the button.</source>
        <translation>Lassen Sie die Taste los.</translation>
    </message>
    <message>
        <source>Instrument moved too fast</source>
        <translation>Messgerät zu schnell bewegt</translation>
    </message>
    <message>
        <source> (Moving distance: %1 cm)</source>
        <translation> (Bewegungsstrecke: %1 cm)</translation>
    </message>
    <message>
        <source>Move your Orvo from one end to the other end of the ruler and back.</source>
        <comment>help after test failed</comment>
        <translation>Bewegen Sie Ihr Orvo von einem Ende des Lineals zum anderen und zurück.</translation>
    </message>
    <message>
        <source>No movement of your Orvo detected. Make sure you placed your Orvo on the aluminum ruler.</source>
        <comment>help after test failed</comment>
        <translation>Keine Bewegung Ihres Orvo erkannt. Achten Sie darauf, dass Ihr Orvo auf dem Aluminiumlineal liegt.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>Orvo3Dialog</name>
    <message>
        <source>Abort</source>
        <comment>buttontext</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>buttontext</comment>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>Orvo3SingleTest</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Messgerät getrennt</translation>
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation>Messgerät wird bereits verwendet</translation>
    </message>
    <message>
        <source>USB power problem</source>
        <translation>Problem mit der USB-Stromversorgung</translation>
    </message>
    <message>
        <source>Insufficient movement</source>
        <translation>Zu wenig Bewegung</translation>
    </message>
    <message>
        <source>Excessive movement</source>
        <translation>Zu viel Bewegung</translation>
    </message>
    <message>
        <source>Early scan start</source>
        <translation>Scan zu früh begonnen</translation>
    </message>
    <message>
        <source>Instrument not moved</source>
        <translation>Messgerät nicht bewegt</translation>
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation>Messgerät beschädigt</translation>
    </message>
    <message>
        <source>Wavelength shift</source>
        <translation>Wellenlängenverschiebung</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <source>Button not pressed</source>
        <translation>Taste nicht gedrückt</translation>
    </message>
    <message>
        <source>Position not reached</source>
        <translation>Position nicht erreicht</translation>
    </message>
    <message>
        <source>Illegal position</source>
        <translation>Unzulässige Position</translation>
    </message>
    <message>
        <source>Orvo 3 not mounted properly on Travo 3</source>
        <translation>Orvo 3 nicht richtig auf dem Travo 3 angebracht</translation>
    </message>
    <message>
        <source>Travo 3 white tile dirty</source>
        <translation>Weißkachel des Travo 3 verschmutzt</translation>
    </message>
    <message>
        <source>Orvo 3 button pressed</source>
        <translation>Orvo-3-Taste gedrückt</translation>
    </message>
    <message>
        <source>Orvo 3 ready to scan</source>
        <translation>Orvo 3 bereit zum Scannen</translation>
    </message>
    <message>
        <source>Orvo 3 attached</source>
        <translation>Orvo 3 angeschlossen</translation>
    </message>
    <message>
        <source>Orvo 3 disconnected</source>
        <translation>Orvo 3 getrennt</translation>
    </message>
    <message>
        <source>Travo 3 attached</source>
        <translation>Travo 3 angeschlossen</translation>
    </message>
    <message>
        <source>Travo 3 disconnected</source>
        <translation>Travo 3 getrennt</translation>
    </message>
</context>
<context>
    <name>Orvo3Suite</name>
    <message>
        <source>Orvo 3 Tests</source>
        <translation>Orvo-3-Tests</translation>
    </message>
    <message>
        <source>Orvo 3</source>
        <translation>Orvo 3</translation>
    </message>
</context>
<context>
    <name>Orvo3SuiteProLamp</name>
    <message>
        <source>Orvo 3 long-term lamp test</source>
        <translation>Orvo-3-Langzeit-Lampentest</translation>
    </message>
</context>
<context>
    <name>Orvo3SuiteRestore</name>
    <message>
        <source>Restore Orvo 3</source>
        <translation>Orvo 3 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>Orvo3TestAmbient</name>
    <message>
        <source>Ambient test</source>
        <translation>Umgebungslichttest</translation>
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation>Sind Messkopf und Weißkachel sauber?</translation>
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation>Ist der Schutzschieber der Weißkachel geöffnet?</translation>
    </message>
    <message>
        <source>Is the right head mounted (Standard and ambient light measuring head)?</source>
        <translation>Ist der richtige Messkopf montiert (Standard- und Umgebungslicht-Messkopf)?</translation>
    </message>
    <message>
        <source>Is the Orvo 3 placed on the white tile?</source>
        <translation>Liegt das Orvo 3 auf der Weißkachel?</translation>
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation>Versuchen Sie die folgenden Schritte und wiederholen Sie den Test</translation>
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation>Schließen Sie alle anderen Programme.</translation>
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation>Schalten Sie den Ruhezustand aus.</translation>
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation>Schließen Sie den Laptop an das Stromnetz an.</translation>
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation>Entfernen Sie nicht benutzte PCMCIA-Karten.</translation>
    </message>
    <message>
        <source>Please connect the Orvo 3 directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation>Bitte schließen Sie das Orvo 3 direkt an einen USB-Anschluss des Computers an. Schließen Sie es nicht an die Tastatur oder an einen USB-Hub ohne eigene Stromversorgung an.</translation>
    </message>
    <message>
        <source>Ambient calibration</source>
        <translation>Umgebungslichtkalibrierung</translation>
    </message>
    <message>
        <source>Ambient light measuring head not detected</source>
        <translation>Umgebungslicht-Messkopf nicht erkannt</translation>
    </message>
    <message>
        <source>Level of measurement too low (is: %1, limit: %2)
</source>
        <translation>Messwert zu niedrig (ist: %1, Grenze: %2)
</translation>
    </message>
</context>
<context>
    <name>Orvo3TestButton</name>
    <message>
        <source>Button test</source>
        <translation>Tastentest</translation>
    </message>
    <message>
        <source>M3-Head</source>
        <translation>M3-Kopf</translation>
    </message>
    <message>
        <source>Standard-Head</source>
        <translation>Standardkopf</translation>
    </message>
    <message>
        <source>Ambient light measuring head</source>
        <translation>Umgebungslicht-Messkopf</translation>
    </message>
    <message>
        <source>Press the measurement button on your Orvo3.</source>
        <translation>Drücken Sie die Messtaste Ihres Orvo 3.</translation>
    </message>
    <message>
        <source>Please mount the M3-head on the Orvo 3 instrument.
Make sure that the device is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte setzen Sie den M3-Kopf auf das Orvo-3-Instrument.
Stellen Sie sicher, dass das Gerät richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Please mount the standard-head on the Orvo 3 instrument.
Make sure that the device is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte setzen Sie den Standardkopf auf das Orvo-3-Instrument.
Stellen Sie sicher, dass das Gerät richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Please mount the ambient light measuring head on the Orvo 3 instrument.
Point the device towards a light source.
Then press the measurement button on the instrument.</source>
        <translation>Bitte setzen Sie den Umgebungslicht-Messkopf auf das Orvo-3-Instrument.
Richten Sie das Gerät auf eine Lichtquelle.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Please make sure the Orvo 3 instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte stellen Sie sicher, dass das Orvo-3-Instrument richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Name of 'button test'</comment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>test skipped</comment>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>Orvo3TestEmission</name>
    <message>
        <source>Emission test</source>
        <translation>Emissionstest</translation>
    </message>
    <message>
        <source>Emission calibration</source>
        <translation>Emissionskalibrierung</translation>
    </message>
    <message>
        <source>Check if the Orvo 3 is positioned properly on the white tile!
Is the protection slider of the white tile open?</source>
        <translation>Prüfen Sie, ob das Orvo 3 richtig auf der Weißkachel liegt!
Ist der Schutzschieber der Weißkachel geöffnet?</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Prepare the instrument for emission measurement</source>
        <translation>Messgerät für die Emissionsmessung vorbereiten</translation>
    </message>
</context>
<context>
    <name>Orvo3TestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation>Instrumentinformationen</translation>
    </message>
    <message>
        <source>Instrument inspection</source>
        <translation>Instrumentprüfung</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Serial number Orvo 3</source>
        <translation>Seriennummer Orvo 3</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LED usage time</source>
        <translation>Betriebsdauer der LEDs</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>time in seconds, eg. 354 seconds</comment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Reflectance spot measurement count</source>
        <translation>Anzahl der Remissions-Einzelmessungen</translation>
    </message>
    <message>
        <source>Reflectance scan measurement count</source>
        <translation>Anzahl der Remissions-Scanmessungen</translation>
    </message>
    <message>
        <source>Emission spot measurement count</source>
        <translation>Anzahl der Emissions-Einzelmessungen</translation>
    </message>
    <message>
        <source>Emission scan measurement count</source>
        <translation>Anzahl der Emissions-Scanmessungen</translation>
    </message>
    <message>
        <source>Factory calibration</source>
        <translation>Werkskalibrierung</translation>
    </message>
    <message>
        <source>Spectral Module ID</source>
        <translation>ID des Spektralmoduls</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Recertification date</source>
        <translation>Datum der Rezertifizierung</translation>
    </message>
    <message>
        <source>Warranty start date</source>
        <translation>Garantiebeginn</translation>
    </message>
</context>
<context>
    <name>Orvo3TestLamp</name>
    <message>
        <source>Orvo 3 Lamp test</source>
        <translation>Orvo-3-Lampentest</translation>
    </message>
    <message>
        <source>Wait for %1 minutes</source>
        <translation>%1 Minuten warten</translation>
    </message>
    <message>
        <source>This test will take a few moments.
Please do not touch the instrument and do not use any Orvo 3 application during the test.</source>
        <translation>Dieser Test dauert einen Moment.
Bitte berühren Sie das Gerät nicht und verwenden Sie während des Tests keine Orvo-3-Anwendung.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Reflectance long-term drift test</source>
        <translation>Remission Langzeit-Drifttest</translation>
    </message>
</context>
<context>
    <name>Orvo3TestLed</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Wavelength reference</source>
        <translation>Wellenlängenreferenz</translation>
    </message>
    <message>
        <source>LED Test</source>
        <translation>LED-Test</translation>
    </message>
    <message>
        <source>Device not opened in previous test</source>
        <translation>Messgerät im vorigen Test nicht geöffnet</translation>
    </message>
    <message>
        <source>Level '%1': %2
</source>
        <translation>Pegel '%1': %2
</translation>
    </message>
    <message>
        <source>Level of '%1' (%2) too low (&lt; %3)
</source>
        <translation>Pegel von '%1' (%2) zu niedrig (&lt; %3)
</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
</context>
<context>
    <name>Orvo3TestNoise</name>
    <message>
        <source>Noise Tests</source>
        <translation>Rauschtests</translation>
    </message>
    <message>
        <source>Dark measurement</source>
        <translation>Dunkelmessung</translation>
    </message>
    <message>
        <source>Noise measurements</source>
        <translation>Rauschmessungen</translation>
    </message>
    <message>
        <source>Noise result</source>
        <translation>Rauschergebnis</translation>
    </message>
</context>
<context>
    <name>Orvo3TestOpen</name>
    <message>
        <source>Open instrument</source>
        <translation>Instrument öffnen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Instrument nicht verbunden</translation>
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation>Dieses Instrument ist beschädigt.
Bitte wenden Sie sich an den Korvel-Kundendienst.</translation>
    </message>
    <message>
        <source>Instrument corrupted</source>
        <translation>Instrument beschädigt</translation>
    </message>
    <message>
        <source>This instrument is already in use.
Please quit all Orvo 3 applications first.</source>
        <translation>Dieses Instrument wird bereits verwendet.
Bitte beenden Sie zuerst alle Orvo-3-Anwendungen.</translation>
    </message>
    <message>
        <source>Instrument is already in use</source>
        <translation>Instrument wird bereits verwendet</translation>
    </message>
</context>
<context>
    <name>Orvo3TestReflectance</name>
    <message>
        <source>Reflectance test</source>
        <translation>Remissionstest</translation>
    </message>
    <message>
        <source>Reflectance test (M3)</source>
        <translation>Remissionstest (M3)</translation>
    </message>
    <message>
        <source>Are the measurement head and the white tile clean?</source>
        <translation>Sind Messkopf und Weißkachel sauber?</translation>
    </message>
    <message>
        <source>Is the protective slider for the white tile open?</source>
        <translation>Ist der Schutzschieber der Weißkachel geöffnet?</translation>
    </message>
    <message>
        <source>Is the right head mounted (Standard or M3)?</source>
        <translation>Ist der richtige Kopf aufgesetzt (Standard oder M3)?</translation>
    </message>
    <message>
        <source>Is the Orvo 3 placed on the white tile?</source>
        <translation>Liegt das Orvo 3 auf der Weißkachel?</translation>
    </message>
    <message>
        <source>Try the following steps and repeat the test</source>
        <translation>Versuchen Sie die folgenden Schritte und wiederholen Sie den Test</translation>
    </message>
    <message>
        <source>Close all other applications.</source>
        <translation>Schließen Sie alle anderen Programme.</translation>
    </message>
    <message>
        <source>Disable the sleep mode.</source>
        <translation>Schalten Sie den Ruhezustand aus.</translation>
    </message>
    <message>
        <source>Connect laptop to power.</source>
        <translation>Schließen Sie den Laptop an das Stromnetz an.</translation>
    </message>
    <message>
        <source>Remove unused PCMCIA cards.</source>
        <translation>Entfernen Sie nicht benutzte PCMCIA-Karten.</translation>
    </message>
    <message>
        <source>Please connect the Orvo 3 directly to a main USB port. Do not connect it to the keyboard or a non powered USB hub.</source>
        <translation>Bitte schließen Sie das Orvo 3 direkt an einen USB-Anschluss des Computers an. Schließen Sie es nicht an die Tastatur oder an einen USB-Hub ohne eigene Stromversorgung an.</translation>
    </message>
    <message>
        <source>Reflectance Spot calibration</source>
        <translation>Kalibrierung Remission Einzelmessung</translation>
    </message>
    <message>
        <source>Reflectance Spot measurement %1</source>
        <comment>number, eg 3</comment>
        <translation>Remission Einzelmessung %1</translation>
    </message>
    <message>
        <source>Illumination test</source>
        <translation>Beleuchtungstest</translation>
    </message>
    <message>
        <source>Reflectance drift test</source>
        <translation>Remission Drifttest</translation>
    </message>
    <message>
        <source>Reflectance Scan calibration</source>
        <translation>Kalibrierung Remission Scan</translation>
    </message>
    <message>
        <source>Reflectance Scan test</source>
        <translation>Test Remission Scan</translation>
    </message>
</context>
<context>
    <name>Orvo3TestRestore</name>
    <message>
        <source>Restore Orvo 3</source>
        <translation>Orvo 3 wiederherstellen</translation>
    </message>
    <message>
        <source>Enter your Orvo 3 serial number in format xxxx-yyyyyy.</source>
        <translation>Geben Sie die Seriennummer Ihres Orvo 3 im Format xxxx-yyyyyy ein.</translation>
    </message>
    <message>
        <source>No serial number was entered. Please enter the Orvo 3 serial number.</source>
        <comment>Tip when user entered no serial number</comment>
        <translation>Es wurde keine Seriennummer eingegeben. Bitte geben Sie die Seriennummer des Orvo 3 ein.</translation>
    </message>
    <message>
        <source>Wait for Orvo 3 Serial Number</source>
        <translation>Warten auf die Seriennummer des Orvo 3</translation>
    </message>
    <message>
        <source>Empty Serial Number</source>
        <translation>Keine Seriennummer</translation>
    </message>
</context>
<context>
    <name>Orvo3TestSensors</name>
    <message>
        <source>Sensor Test</source>
        <translation>Sensortest</translation>
    </message>
    <message>
        <source>Device not opened in previous test</source>
        <translation>Messgerät im vorigen Test nicht geöffnet</translation>
    </message>
    <message>
        <source>Temperature: %2
</source>
        <translation>Temperatur: %2
</translation>
    </message>
    <message>
        <source>Voltage: %2
</source>
        <translation>Spannung: %2
</translation>
    </message>
    <message>
        <source>Sensor %1: %2
</source>
        <translation>Sensor %1: %2
</translation>
    </message>
    <message>
        <source>Temperature too low (is: %1, limit: %2)
</source>
        <translation>Temperatur zu niedrig (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Temperature too high (is: %1, limit: %2)
</source>
        <translation>Temperatur zu hoch (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Voltage too low (is: %1, limit: %2)
</source>
        <translation>Spannung zu niedrig (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Voltage too high (is: %1, limit: %2)
</source>
        <translation>Spannung zu hoch (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Sensor value %0 too low (is: %1, limit: %2)
</source>
        <translation>Sensorwert %0 zu niedrig (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Sensor value %0 too high (is: %1, limit: %2)
</source>
        <translation>Sensorwert %0 zu hoch (ist: %1, Grenze: %2)
</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
</context>
<context>
    <name>Orvo3TestZebra</name>
    <message>
        <source>Positioning Sensor Test</source>
        <translation>Test des Positionssensors</translation>
    </message>
    <message>
        <source>Scan with positioning sensors</source>
        <translation>Scan mit Positionssensoren</translation>
    </message>
    <message>
        <source>Place Orvo 3 on the left end of the aluminum ruler.
Press and hold the button.
Slide the Orvo 3 to the right end of the aluminum ruler
and back to the left end.
Release the button.</source>
        <translation>Setzen Sie das Orvo 3 auf das linke Ende des Aluminiumlineals.
Halten Sie die Taste gedrückt.
Schieben Sie das Orvo 3 bis zum rechten Ende des Aluminiumlineals
und zurück zum linken Ende.
Lassen Sie die Taste los.</translation>
    </message>
    <message>
        <source>Instrument moved too fast</source>
        <translation>Messgerät zu schnell bewegt</translation>
    </message>
    <message>
        <source> (Moving distances forth and back: %1 and %2 cm)</source>
        <translation> (Wege hin und zurück: %1 und %2 cm)</translation>
    </message>
    <message>
        <source>Move your Orvo 3 from left end to the right end of the ruler and back.</source>
        <comment>help after test failed</comment>
        <translation>Bewegen Sie Ihr Orvo 3 vom linken zum rechten Ende des Lineals und zurück.</translation>
    </message>
    <message>
        <source>No movement of your Orvo 3 detected. Make sure you placed your Orvo 3 on the aluminum ruler.</source>
        <comment>help after test failed</comment>
        <translation>Keine Bewegung Ihres Orvo 3 erkannt. Achten Sie darauf, dass Ihr Orvo 3 auf dem Aluminiumlineal liegt.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>OrvoTestLamp</name>
    <message>
        <source>Orvo Lamp test</source>
        <translation>Orvo-Lampentest</translation>
    </message>
    <message>
        <source>Wait for %1 minutes</source>
        <translation>%1 Minuten warten</translation>
    </message>
    <message>
        <source>This test will take a few moments.</source>
        <translation>Dieser Test dauert einen Moment.</translation>
    </message>
    <message>
        <source>Please do not touch the instrument and do not use any Nyvel application during the test.</source>
        <translation>Bitte berühren Sie das Gerät nicht und verwenden Sie während des Tests keine Nyvel-Anwendung.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Reflectance long-term drift test</source>
        <translation>Remission Langzeit-Drifttest</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please make sure that no objects are leaning or resting on the Travo 3 table.</source>
        <translation>Bitte stellen Sie sicher, dass keine Gegenstände am Travo 3-Tisch lehnen oder darauf liegen.</translation>
    </message>
    <message>
        <source>Please make sure that the Orvo 3 is correctly mounted on the Travo 3 table.</source>
        <translation>Bitte stellen Sie sicher, dass der Orvo 3 richtig auf dem Travo 3-Tisch angebracht ist.</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Please close all other applications before starting the Restore process.
Make sure that the Orvo is connected correctly.
Do not disconnect your Orvo during the restore process!</source>
        <translation>Bitte schließen Sie alle anderen Programme, bevor Sie die Wiederherstellung starten.
Stellen Sie sicher, dass das Orvo richtig angeschlossen ist.
Trennen Sie Ihr Orvo während der Wiederherstellung nicht vom Computer!</translation>
    </message>
    <message>
        <source>Enter the Orvo serial number here:</source>
        <translation>Geben Sie hier die Seriennummer des Orvo ein:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nyvel Restore File (*.dump)</source>
        <translation>Nyvel-Wiederherstellungsdatei (*.dump)</translation>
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
        <source>Please disconnect the instrument, reconnect it and try again. Contact Korvel Customer Service if this doesn't solve the issue.</source>
        <translation>Bitte trennen Sie das Gerät, schließen Sie es wieder an und versuchen Sie es erneut. Wenden Sie sich an den Korvel-Kundendienst, falls das Problem dadurch nicht behoben wird.</translation>
    </message>
</context>
<context>
    <name>StrelPrintDialog</name>
    <message>
        <source>Print test chart</source>
        <translation>Testchart drucken</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Print test chart&lt;/h2&gt;</source>
        <comment>dlg title</comment>
        <translation>&lt;h2&gt;Testchart drucken&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>%1 requires a special test chart for the further test steps.
If you already printed the chart, you can skip this step.</source>
        <comment>%1=Quillon</comment>
        <translation>%1 benötigt für die weiteren Testschritte einen speziellen Testchart.
Wenn Sie den Testchart bereits gedruckt haben, können Sie diesen Schritt überspringen.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Insert test chart&lt;/h2&gt;</source>
        <comment>dlg title</comment>
        <translation>&lt;h2&gt;Testchart einlegen&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Please insert the test chart into the device now.</source>
        <translation>Bitte legen Sie den Testchart jetzt in das Gerät ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button name</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The test chart could not be drawn. Please try again, or skip printing if you have the chart already.</source>
        <translation>Der Testchart konnte nicht gezeichnet werden. Bitte versuchen Sie es erneut oder überspringen Sie das Drucken, wenn Sie den Testchart bereits haben.</translation>
    </message>
    <message>
        <source>The printer could not be used. Please choose another printer, or skip printing if you have the chart already.</source>
        <translation>Der Drucker konnte nicht verwendet werden. Bitte wählen Sie einen anderen Drucker oder überspringen Sie das Drucken, wenn Sie den Testchart bereits haben.</translation>
    </message>
    <message>
        <source>The test chart was not printed</source>
        <translation>Der Testchart wurde nicht gedruckt</translation>
    </message>
</context>
<context>
    <name>StrelSuite</name>
    <message>
        <source>Strel Tests</source>
        <translation>Strel-Tests</translation>
    </message>
    <message>
        <source>Strel</source>
        <translation>Strel</translation>
    </message>
</context>
<context>
    <name>StrelTestHardware</name>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Illumination</source>
        <comment>test name</comment>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>X-motor</source>
        <comment>test name</comment>
        <translation>X-Motor</translation>
    </message>
    <message>
        <source>Home sensor</source>
        <comment>test name</comment>
        <translation>Referenzsensor</translation>
    </message>
    <message>
        <source>Line sensor</source>
        <comment>test name</comment>
        <translation>Zeilensensor</translation>
    </message>
    <message>
        <source>Spectral sensor</source>
        <comment>test name</comment>
        <translation>Spektralsensor</translation>
    </message>
    <message>
        <source>No paper in device</source>
        <comment>test name</comment>
        <translation>Kein Papier im Gerät</translation>
    </message>
    <message>
        <source>Please remove the paper from Strel.</source>
        <translation>Bitte entfernen Sie das Papier aus dem Strel.</translation>
    </message>
    <message>
        <source>Print Strel test chart</source>
        <comment>test name</comment>
        <translation>Strel-Testchart drucken</translation>
    </message>
    <message>
        <source>Paper detection</source>
        <comment>test name</comment>
        <translation>Papiererkennung</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>log entry: user didn't react within some time</comment>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Y-motor</source>
        <comment>test name</comment>
        <translation>Y-Motor</translation>
    </message>
    <message>
        <source>Not working or wrong test chart</source>
        <comment>log entry</comment>
        <translation>Funktioniert nicht oder falscher Testchart</translation>
    </message>
    <message>
        <source>X/Y scale</source>
        <comment>test name</comment>
        <translation>X/Y-Skala</translation>
    </message>
    <message>
        <source>Not Ok or wrong test chart</source>
        <comment>log entry</comment>
        <translation>Nicht in Ordnung oder falscher Testchart</translation>
    </message>
</context>
<context>
    <name>StrelTestInfo</name>
    <message>
        <source>Instrument information</source>
        <translation>Instrumentinformationen</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Device power</source>
        <comment>is device powered?</comment>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Please power on your Strel.</source>
        <translation>Bitte schalten Sie Ihr Strel ein.</translation>
    </message>
    <message>
        <source>Strel is not responding</source>
        <translation>Strel antwortet nicht</translation>
    </message>
    <message>
        <source>Calibration data</source>
        <comment>test name</comment>
        <translation>Kalibrierdaten</translation>
    </message>
    <message>
        <source>This instrument is corrupted.
Please contact Korvel Customer Service.</source>
        <translation>Dieses Instrument ist beschädigt.
Bitte wenden Sie sich an den Korvel-Kundendienst.</translation>
    </message>
    <message>
        <source>Strel corrupt</source>
        <translation>Strel beschädigt</translation>
    </message>
    <message>
        <source>Serial number Strel</source>
        <translation>Seriennummer Strel</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>A3+</source>
        <comment>Strel device type</comment>
        <translation>A3+</translation>
    </message>
    <message>
        <source>UVCut</source>
        <comment>Strel device type</comment>
        <translation>UVCut</translation>
    </message>
    <message>
        <source>White tile ID</source>
        <translation>Weißkachel-ID</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
<message>
        <source>Unreadable date: '%1'</source>
        <translation>Unlesbares Datum: '%1'</translation>
    </message>
</context>
<context>
    <name>TableInformation</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Move speed</source>
        <translation>Verfahrgeschwindigkeit</translation>
    </message>
    <message>
        <source>Scan speed</source>
        <translation>Scangeschwindigkeit</translation>
    </message>
    <message>
        <source>Last white transfer</source>
        <translation>Letzte Weißübertragung</translation>
    </message>
    <message>
        <source>Absolute home movements</source>
        <translation>Absolute Fahrten in die Grundstellung</translation>
    </message>
    <message>
        <source>Absolute movements</source>
        <translation>Absolute Fahrten</translation>
    </message>
    <message>
        <source>Absolute distance</source>
        <translation>Absolute Strecke</translation>
    </message>
    <message>
        <source>Relative home movements</source>
        <translation>Relative Fahrten in die Grundstellung</translation>
    </message>
    <message>
        <source>Relative movements</source>
        <translation>Relative Fahrten</translation>
    </message>
    <message>
        <source>Relative distance</source>
        <translation>Relative Strecke</translation>
    </message>
    <message>
        <source>Resets</source>
        <translation>Rücksetzungen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Internal instrument parameters</source>
        <translation>Interne Instrumentparameter</translation>
    </message>
</context>
<context>
    <name>TestIntro</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <source>: %1, %2-bit</source>
        <comment>eg 'Application version: 2.5, 32-bit'</comment>
        <translation>: %1, %2 Bit</translation>
    </message>
    <message>
        <source>SDK version %1</source>
        <translation>SDK-Version %1</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
</context>
<context>
    <name>TestMissing</name>
    <message>
        <source>No Instrument</source>
        <translation>Kein Messgerät</translation>
    </message>
    <message>
        <source>No %1 connected</source>
        <comment>eg. 'Orvo', 'Strel', ...</comment>
        <translation>Kein %1 angeschlossen</translation>
    </message>
    <message>
        <source>Please make sure your %1 is properly connected to the computer.</source>
        <comment>eg. 'Orvo', 'Strel', ...</comment>
        <translation>Bitte stellen Sie sicher, dass Ihr %1 richtig mit dem Computer verbunden ist.</translation>
    </message>
</context>
<context>
    <name>TestSuiteMissingDevice</name>
    <message>
        <source>No %1 instrument found</source>
        <comment>%1 = eg. Orvo'</comment>
        <translation>Kein %1-Messgerät gefunden</translation>
    </message>
</context>
<context>
    <name>TestThread</name>
    <message>
        <source>Tip:
%1</source>
        <comment>Dialog message. Eg: 'Tip: put instrument on white tile'</comment>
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
    <message>
        <source>Orvo</source>
        <comment>device name</comment>
        <translation>Orvo</translation>
    </message>
    <message>
        <source>Orvo3</source>
        <comment>device name</comment>
        <translation>Orvo3</translation>
    </message>
    <message>
        <source>Travo</source>
        <comment>device name</comment>
        <translation>Travo</translation>
    </message>
    <message>
        <source>Travo3</source>
        <comment>device name</comment>
        <translation>Travo3</translation>
    </message>
    <message>
        <source>Strel</source>
        <comment>device name</comment>
        <translation>Strel</translation>
    </message>
    <message>
        <source>Dablo</source>
        <comment>device name</comment>
        <translation>Dablo</translation>
    </message>
    <message>
        <source>Glimo2</source>
        <comment>device name</comment>
        <translation>Glimo2</translation>
    </message>
</context>
<context>
    <name>Travo3Suite</name>
    <message>
        <source>Travo 3 Tests</source>
        <translation>Travo-3-Tests</translation>
    </message>
</context>
<context>
    <name>Travo3SuiteWhiteTransfer</name>
    <message>
        <source>Travo 3 White Transfer</source>
        <translation>Travo 3-Weißübertragung</translation>
    </message>
</context>
<context>
    <name>Travo3TestInfo</name>
    <message>
        <source>Travo 3 information</source>
        <translation>Travo 3-Informationen</translation>
    </message>
    <message>
        <source>Serial number Travo3</source>
        <translation>Seriennummer Travo3</translation>
    </message>
</context>
<context>
    <name>Travo3TestMeasure</name>
    <message>
        <source>Travo 3 measure</source>
        <comment>test suite name</comment>
        <translation>Travo 3-Messung</translation>
    </message>
    <message>
        <source>Calibration test</source>
        <translation>Kalibrierungstest</translation>
    </message>
    <message>
        <source>Spot measurement test</source>
        <translation>Einzelmessungstest</translation>
    </message>
    <message>
        <source>Scan measurement test</source>
        <translation>Scanmessungstest</translation>
    </message>
</context>
<context>
    <name>Travo3TestMount</name>
    <message>
        <source>Orvo 3 connection</source>
        <translation>Orvo 3-Verbindung</translation>
    </message>
    <message>
        <source>Insert your Orvo into your Travo 3 instrument.</source>
        <translation>Setzen Sie Ihren Orvo in Ihr Travo 3-Instrument ein.</translation>
    </message>
    <message>
        <source>Mount your Orvo 3 to the Travo 3 and click 'Continue'.</source>
        <translation>Bringen Sie Ihren Orvo 3 am Travo 3 an und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Mount Orvo 3 on Travo 3</source>
        <comment>Name of 'test'</comment>
        <translation>Orvo 3 am Travo 3 anbringen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Open Orvo 3</source>
        <translation>Orvo 3 öffnen</translation>
    </message>
    <message>
        <source>Orvo 3 not mounted and open</source>
        <translation>Orvo 3 nicht angebracht und geöffnet</translation>
    </message>
</context>
<context>
    <name>Travo3TestMove</name>
    <message>
        <source>Travo 3 mechanics</source>
        <comment>test suite name</comment>
        <translation>Travo 3-Mechanik</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>Home position test</source>
        <translation>Grundstellungstest</translation>
    </message>
    <message>
        <source>Move test</source>
        <translation>Bewegungstest</translation>
    </message>
    <message>
        <source>Position test</source>
        <translation>Positionstest</translation>
    </message>
    <message>
        <source>Electrostatic foil test</source>
        <translation>Test der elektrostatischen Folie</translation>
    </message>
</context>
<context>
    <name>Travo3TestOpen</name>
    <message>
        <source>Open Travo 3 instrument</source>
        <translation>Travo 3-Instrument öffnen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Open instrument</source>
        <translation>Instrument öffnen</translation>
    </message>
</context>
<context>
    <name>Travo3WhiteTransfer</name>
    <message>
        <source>Travo 3 White Transfer</source>
        <translation>Travo 3-Weißübertragung</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Name of test</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Multiple Travo 3 instruments connected</source>
        <translation>Mehrere Travo 3-Geräte angeschlossen</translation>
    </message>
    <message>
        <source>Plugin only one Travo 3</source>
        <translation>Schließen Sie nur ein Travo 3 an</translation>
    </message>
    <message>
        <source>Connect Orvo as standalone instrument</source>
        <comment>Name of test</comment>
        <translation>Orvo als Einzelgerät anschließen</translation>
    </message>
    <message>
        <source>Unplug your Orvo from the Travo 3 and connect it directly to the computer or USB hub.</source>
        <translation>Ziehen Sie Ihr Orvo vom Travo 3 ab und schließen Sie es direkt an den Computer oder einen USB-Hub an.</translation>
    </message>
    <message>
        <source>Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to the Travo 3.</source>
        <translation>Schließen Sie das Orvo direkt an den Computer oder einen USB-Hub an. Stecken Sie das Orvo nicht in das Travo 3.</translation>
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation>Orvo-Kalibrierung</translation>
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte stellen Sie sicher, dass das Orvo-Instrument richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <comment>while instrument is calibrating</comment>
        <translation>Kalibrierung läuft...</translation>
    </message>
    <message>
        <source>Measure Travo 3 White Reference</source>
        <translation>Weißreferenz des Travo 3 messen</translation>
    </message>
    <message>
        <source>Turn the height adjustment wheel of the Travo 3 clockwise, until the white reference is flat on the base plate.

Place the Orvo 3 on the Travo 3 white base (parallel to the backend of the base plate).

Press the Orvo 3 button to measure the white base.</source>
        <translation>Drehen Sie das Höhenverstellrad des Travo 3 im Uhrzeigersinn, bis die Weißreferenz flach auf der Grundplatte liegt.

Stellen Sie das Orvo 3 auf die weiße Basis des Travo 3 (parallel zur hinteren Kante der Grundplatte).

Drücken Sie die Taste des Orvo 3, um die weiße Basis zu messen.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <comment>while instrument is measuring</comment>
        <translation>Messung läuft...</translation>
    </message>
    <message>
        <source>Travo 3 White Reference is too dark.</source>
        <translation>Die Weißreferenz des Travo 3 ist zu dunkel.</translation>
    </message>
    <message>
        <source>Orvo 3 disconnected</source>
        <translation>Orvo 3 getrennt</translation>
    </message>
    <message>
        <source>Insert Orvo into Travo 3</source>
        <comment>Name of test</comment>
        <translation>Orvo in das Travo 3 einsetzen</translation>
    </message>
    <message>
        <source>Disconnect the Orvo with serial number %1 and connect it to the Travo 3 with serial number %2.</source>
        <translation>Trennen Sie das Orvo mit der Seriennummer %1 und schließen Sie es an das Travo 3 mit der Seriennummer %2 an.</translation>
    </message>
    <message>
        <source>The measured white spectrum is not valid.</source>
        <translation>Das gemessene Weißspektrum ist ungültig.</translation>
    </message>
    <message>
        <source>Save new White Base in Travo 3</source>
        <comment>Name of test</comment>
        <translation>Neue weiße Basis im Travo 3 speichern</translation>
    </message>
    </context>
<context>
    <name>TravoSuite</name>
    <message>
        <source>Travo Tests</source>
        <translation>Travo-Tests</translation>
    </message>
</context>
<context>
    <name>TravoSuiteWhiteTransfer</name>
    <message>
        <source>Travo White Transfer</source>
        <translation>Travo-Weißübertragung</translation>
    </message>
</context>
<context>
    <name>TravoTestInfo</name>
    <message>
        <source>Serial number Travo</source>
        <translation>Seriennummer Travo</translation>
    </message>
    <message>
        <source>Open Travo instrument</source>
        <translation>Travo-Instrument öffnen</translation>
    </message>
</context>
<context>
    <name>TravoTestMeasure</name>
    <message>
        <source>Travo measure</source>
        <comment>test suite name</comment>
        <translation>Travo-Messung</translation>
    </message>
    <message>
        <source>Calibration test</source>
        <translation>Kalibrierungstest</translation>
    </message>
    <message>
        <source>Spot measurement test</source>
        <translation>Einzelmessungstest</translation>
    </message>
    <message>
        <source>Scan measurement test</source>
        <translation>Scanmessungstest</translation>
    </message>
</context>
<context>
    <name>TravoTestMount</name>
    <message>
        <source>Orvo connection</source>
        <translation>Orvo-Verbindung</translation>
    </message>
    <message>
        <source>Insert your Orvo into your Travo instrument.</source>
        <translation>Setzen Sie Ihren Orvo in Ihr Travo-Instrument ein.</translation>
    </message>
    <message>
        <source>Mount your Orvo to the Travo and click 'Continue'.</source>
        <translation>Bringen Sie Ihren Orvo am Travo an und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Mount Orvo on Travo</source>
        <comment>Name of 'test'</comment>
        <translation>Orvo am Travo anbringen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Open Orvo</source>
        <translation>Orvo öffnen</translation>
    </message>
    <message>
        <source>Orvo not mounted and open</source>
        <translation>Orvo nicht angebracht und geöffnet</translation>
    </message>
</context>
<context>
    <name>TravoTestMove</name>
    <message>
        <source>Travo mechanic</source>
        <comment>test suite name</comment>
        <translation>Travo-Mechanik</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>Home position test</source>
        <translation>Grundstellungstest</translation>
    </message>
    <message>
        <source>Move test</source>
        <translation>Bewegungstest</translation>
    </message>
    <message>
        <source>Position test</source>
        <translation>Positionstest</translation>
    </message>
    <message>
        <source>Electrostatic foil test</source>
        <translation>Test der elektrostatischen Folie</translation>
    </message>
</context>
<context>
    <name>TravoTestOpen</name>
    <message>
        <source>Open Travo instrument</source>
        <translation>Travo-Instrument öffnen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Instrument disconnected</source>
        <translation>Instrument nicht verbunden</translation>
    </message>
    <message>
        <source>Open instrument</source>
        <translation>Instrument öffnen</translation>
    </message>
</context>
<context>
    <name>TravoWhiteTransfer</name>
    <message>
        <source>Travo White Transfer</source>
        <translation>Travo-Weißübertragung</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>test aborted</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Orvo disconnected</source>
        <translation>Orvo getrennt</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Name of test</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Multiple Travo instruments connected</source>
        <translation>Mehrere Travo-Geräte angeschlossen</translation>
    </message>
    <message>
        <source>Plugin only one Travo</source>
        <translation>Schließen Sie nur ein Travo an</translation>
    </message>
    <message>
        <source>Connect Orvo as standalone instrument</source>
        <comment>Name of test</comment>
        <translation>Orvo als Einzelgerät anschließen</translation>
    </message>
    <message>
        <source>Unplug your Orvo from the Travo and connect it directly to the computer or USB hub.</source>
        <translation>Ziehen Sie Ihr Orvo vom Travo ab und schließen Sie es direkt an den Computer oder einen USB-Hub an.</translation>
    </message>
    <message>
        <source>Connect the Orvo directly to the computer or USB hub. Don't plugin the Orvo to the Travo.</source>
        <translation>Schließen Sie das Orvo direkt an den Computer oder einen USB-Hub an. Stecken Sie das Orvo nicht in das Travo.</translation>
    </message>
    <message>
        <source>Orvo Calibration</source>
        <translation>Orvo-Kalibrierung</translation>
    </message>
    <message>
        <source>Please make sure the Orvo instrument is placed properly on the matching white tile.
Then press the measurement button on the instrument.</source>
        <translation>Bitte stellen Sie sicher, dass das Orvo-Instrument richtig auf der passenden weißen Kachel steht.
Drücken Sie dann die Messtaste am Instrument.</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <comment>while instrument is calibrating</comment>
        <translation>Kalibrierung läuft...</translation>
    </message>
    <message>
        <source>Measure Travo White Reference</source>
        <translation>Weißreferenz des Travo messen</translation>
    </message>
    <message>
        <source>Turn the height adjustment wheel of the Travo clockwise, until the white reference is flat on the base plate.

Place the Orvo on the Travo white base (parallel to the back end of the base plate).

Press the Orvo button to measure the white base.</source>
        <translation>Drehen Sie das Höhenverstellrad des Travo im Uhrzeigersinn, bis die Weißreferenz flach auf der Grundplatte liegt.

Stellen Sie das Orvo auf die weiße Basis des Travo (parallel zur hinteren Kante der Grundplatte).

Drücken Sie die Taste des Orvo, um die weiße Basis zu messen.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <comment>while instrument is measuring</comment>
        <translation>Messung läuft...</translation>
    </message>
    <message>
        <source>Travo White Reference is too dark.</source>
        <translation>Die Weißreferenz des Travo ist zu dunkel.</translation>
    </message>
    <message>
        <source>Insert Orvo into Travo</source>
        <comment>Name of test</comment>
        <translation>Orvo in das Travo einsetzen</translation>
    </message>
    <message>
        <source>Disconnect the Orvo with serial number %1 and connect it to the Travo with serial number %2.</source>
        <translation>Trennen Sie das Orvo mit der Seriennummer %1 und schließen Sie es an das Travo mit der Seriennummer %2 an.</translation>
    </message>
    <message>
        <source>Save new White Base in Travo</source>
        <comment>Name of test</comment>
        <translation>Neue weiße Basis im Travo speichern</translation>
    </message>
    <message>
        <source>The measured white spectrum is not valid.</source>
        <translation>Das gemessene Weißspektrum ist ungültig.</translation>
    </message>
</context>
</TS>