<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL ZAVAVERUDIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION_NAME ZAVAVERUDIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUMVEX_VIDEO VERSION_NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Lumvex Video Pelion Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
