<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation>H.264 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Unkomprimiert (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Bessere Qualität</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normale Qualität</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Niedrigste Qualität</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Freie Farbe</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Schriftgröße 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Schriftgröße 5</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Standardschrift</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Fortschrittsfenster nie anzeigen</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Fortschrittsfenster nach 1/2 Sekunde anzeigen</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Fortschrittsfenster nach 1 Sekunde anzeigen</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Fortschrittsfenster immer anzeigen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Geschätzte Restzeit: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>wird ermittelt</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Zum Undopunkt zurückkehren</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline ein- oder ausblenden</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm ein- oder ausblenden</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Bedienoberfläche aus- oder einblenden</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Vergleichsradar fixieren</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Ansicht verdichten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Weitere Befehle des Hauptfensters</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Algorithmen-Browser</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild hoch</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild runter</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Hochstelltaste</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Speichert diese Liste als shortcuts.html in Ihrem Benutzerordner und öffnet sie im Webbrowser, zum Drucken oder Aufbewahren.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Liste der Tastenkürzel schließen</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Abgerundete Ecken für Schaltflächen, Rahmen und Felder.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Gewählte Farbe übernehmen und Fenster schließen.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fenster schließen, ohne den Stil zu ändern.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Komprimiert den Dynamikumfang, indem große Helligkeitsgradienten abgeschwächt werden; feine Details bleiben erhalten.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radius der Umgebung, die das Tonemapping betrachtet.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Stärke des Tonemappings.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bereiche komprimiert werden.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Betonung großer Strukturen.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Betonung feiner Strukturen.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Kurve, die die Wirkung auf gewählte Helligkeitsbereiche beschränkt.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mischmodus und Deckkraft, mit denen das Ergebnis über das Bild gelegt wird.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Bildbereiche, auf die der Operator wirkt.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tonemapping Mittelwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tonemapping um die logarithmische mittlere Helligkeit der Umgebung.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tonemapping Mittelwert-Exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tonemapping mit einem Exponenten aus der mittleren Helligkeit der Umgebung.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tonemapping mit einer S-förmigen Kurve um die lokale mittlere Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tonemapping Surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tonemapping, das den Abstand zum lokalen Mittelwert für einen surrealen Eindruck betont.</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tonemapping Quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Tonemapping über das Verhältnis jedes Pixels zur lokalen mittleren Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tonemapping Gradient-Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tonemapping, das sich nach den lokalen Helligkeitsgradienten richtet.</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tonemapping Konstanter Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Tonemapping mit gleichmäßiger Gradientenkompression über das ganze Bild.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tonemapping Mittelwert-Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Tonemapping aus lokaler mittlerer Helligkeit und ihren Gradienten.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tonemapping Intensiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Starkes lokales Tonemapping mit ausgeprägten Details.</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tonemapping Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Retinex-Tonemapping: gleicht die Beleuchtung über mehrere Maßstäbe aus.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Qualität der Berechnung; höhere Werte dauern länger.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping Color Constancy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex-Tonemapping der Helligkeit, das die Farben konstant hält.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Verstärkt den Kontrast feiner und mittlerer Details gegenüber ihrer Umgebung.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Größe der Umgebung, mit der jedes Pixel verglichen wird.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Wie stark der lokale Kontrast verstärkt wird; negative Werte mildern ihn.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Beschränkt den Effekt auf gewählte Helligkeitsbereiche.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local Contrast (Mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Verstärkt den lokalen Kontrast nur dort, wo eine Detailmaske Struktur findet.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenstärke</source>
        <translation>Wie viel Detail die Maske braucht, bevor der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenglättung</source>
        <translation>Glättet die Ränder der Detailmaske.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenHelligkeit</source>
        <translation>Hellt die Maske auf oder dunkelt sie ab und erweitert oder verengt so den Wirkbereich.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenInvers</source>
        <translation>Wendet den Effekt dort an, wo die Maske keine Struktur findet.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskeShow</source>
        <translation>Zeigt die Detailmaske über dem Bild.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gibt dem Bild Licht und Farbe einer gewählten Tageszeit.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 Uhr</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 Uhr</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gibt dem Bild die Farben eines gewählten Tages im Jahr.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iter Tonemapping Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip MA Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Farbanteil Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>NonDetails</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MA Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Mask Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Artefakte reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erosion Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erosion Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erosion Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Spiegelung Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelung Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 ev</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 ev</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Normalisieren Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip LI Normalisieren Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißWeiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzSchwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HistogramEqualize Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAbschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAbschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAnpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAnpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Lichttuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Percentile justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Vignette Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Vignette Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Gradationskurve (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LogGradation spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx18</source>
        <translation>idx18</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling Glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattengrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichtergrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatische Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>links drehen</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rechts drehen</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Chrominanz ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Farbkanal Gradation (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>gewogene Farbkanäle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invers</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>geringer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Grünanteil</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rizi-Reflektor</source>
        <translation>Rizi-Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>manueller RGB-Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>horizontale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>leuchtend</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>vertikale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Kreis-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Licht-Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>gerichtete Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance deepshadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightshaow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darkmidtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightmidtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darklight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Zentrum belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation>gefärbt</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Helligkeit ebnen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Basisfarbe</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>_Highlight Recover</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastellfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detailtiefe</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detailgröße</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blauwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blaustärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Farbwert kalibrieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Entrauschen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Entrauschen Luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Entrauschen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Entrauschen Chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Entrauschen Chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Entrauschen (Varianz)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>adaptive Bildschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Verwacklungen reduzieren (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Mask Entrauschen Artifacts (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Schärfen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges_Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges_Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>künstlerischer Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales_Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales_Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatische Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glasscheibe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MA Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Streckung Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Streckung Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal Frequenz</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikal Frequenz</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikal Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflektion</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Pinselstriche (Aquarell)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Schwarz-Weiß</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble-Tea</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rizi Mosaik</source>
        <translation>Rizi Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRiziMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motive (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motive (Fußball)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstrakte Malerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Fotostil: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Fotostil: Cross-Entwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Virivo</source>
        <translation>Fotostil: Virivo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVirivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Fotostil: High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Fotostil: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Fotostil: Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Fotostil: Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Fotostil: Lith-Print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Fotostil: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Fotostil: Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Fotostil: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rizi Themen-Mosaik</source>
        <translation>Rizi Themen-Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wachsbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Belichtungsfehler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Lichtrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Lichtfenster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Struktur (Stoffe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Struktur (Risse)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Struktur (Doppelbelichtung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Struktur (Staub)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Struktur (Filmrahmen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Struktur (Feuerwerk)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Struktur (Glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Struktur (Laser)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Struktur (Licht)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Struktur (Leinen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Struktur (Metalle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Struktur (Papier)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Struktur (Projektion)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Struktur (Puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Struktur (Spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Struktur (Stein)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Struktur (Tonung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Struktur (Vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Struktur (Wellen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz</translation>
    </message>
    <message>
        <source>VERSION_NAME ZAVAVERUDIZ</source>
        <translation>ZavaveRudiz</translation>
    </message>
    <message>
        <source>LUMVEX_VIDEO VERSION_NORMAL</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Lumvex Video Pelion Projektdatei</source>
        <translation>Lumvex Video Pelion Projektdatei</translation>
    </message>
</context>
</TS>
