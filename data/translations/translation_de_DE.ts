<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Strukturbeleuchtung</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie zwischen Vorher und Nachher</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie zwischen Vorher und Nachher</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vorher und Nachher vertauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsbereich markieren an/aus</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markierung wechseln: Grenzen, innerhalb oder außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsgrenze ziehen; Doppelklick setzt eine Grenze zurück</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Ausschnitt auf das ganze Bild zurücksetzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Zugeschnittenes Bild speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Belichtungsreihe auf den Ausschnitt zuschneiden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fenster schließen, ohne zuzuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fenster schließen, ohne die Belichtungsreihe zuzuschneiden</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Untertitel, der unter oder über das Bild geschrieben wird</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Grauer Hintergrund hinter dem Untertitel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normale Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Untertitel unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Untertitel oben</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts im Originalbild</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
</context>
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
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Fehlbelichtete Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle auffälligen Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: repariert die Nahtstellen mit Flicken aus dem Bild selbst; am besten für unregelmäßige Strukturen.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: blendet zu den Rändern hin in das um die halbe Größe verschobene Bild über.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: mischt jeden Rand mit seinem Spiegelbild; schnell und weich, für gleichmäßige Flächen.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: das Bild wird unverändert verwendet.</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Eine Geometrie hinzufügen, in der der Operator wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Eine Geometrie hinzufügen, in der der Operator nicht wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Die gewählte Geometrie umkehren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Die gewählte Geometrie verdoppeln</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Die gewählte Geometrie löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Geometrien umkehren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Keine Maske zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Die Maske der gewählten Geometrie zeigen (Rechtsklick: Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Die Maske aller Geometrien zeigen (Rechtsklick: Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Die nächste Geometrie wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Die vorige Geometrie wählen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Das Fenster schließen; alle Änderungen bleiben erhalten</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form zwischen Raute und Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Weichheit des Randes der Geometrie</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark die Geometrie wirkt</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Editor</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
    <message>
        <source>Metadaten beschädigt, ignoriert</source>
        <translation>Metadaten beschädigt, ignoriert</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Bilddaten beschädigt</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Unerwarteter Fehler</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Ein unerwarteter Fehler ist aufgetreten. Code: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Videobearbeitung</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Soll die Videobearbeitung wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Video wird verarbeitet (Bild)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Video wird verarbeitet (Ton)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Video wird verarbeitet (Abschluss)</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Video wird verarbeitet</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Video wird verarbeitet (Umwandlung)</translation>
    </message>
    <message>
        <source>Videobild %1 kann nicht gelesen werden</source>
        <translation>Videobild %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das verzerrte Bild automatisch so ein, dass keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama: Die Filter arbeiten über den linken und rechten Rand hinweg nahtlos.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Einen neutralen Farbton im Bild anklicken: Rot, Grün und Blau des Weißabgleichs werden daraus übernommen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rot, Grün und Blau des Weißabgleichs auf die Werte des zuletzt gewählten Profils zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Die Einstellungen dieses Bereichs auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Zeigt, ob dieser Bereich Standardwerte oder eigene Einstellungen hat; für diesen Bereich gibt es keine Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Voreinstellungen dieses Bereichs</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Ein Raster über dem Bild ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Die Farbe unter dem Mauszeiger als Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Die Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 Pixel (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Die Einstellungen auf das Bild anwenden und das Fenster schließen.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Das Fenster schließen, ohne die Einstellungen anzuwenden.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau, vom Einpassen ins Fenster bis zur zehnfachen Originalgröße</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Vorschau nur auf dem Bildschirm; das entwickelte Bild bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ein User Profil mit den Standardwerten hinzufügen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Die Einstellungen auf die im gewählten Profil gespeicherten Werte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>User und Kamera Profile. Ein Rechtsklick auf einen Eintrag bietet Auswählen, Umbenennen und Löschen an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Die aktuellen Einstellungen im gewählten Profil speichern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Das Profil der Kamera des aktuellen Bildes wählen.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren User Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>User Profil hinzufügen</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Eine Linie entlang einer Kante im Bild ziehen, die waagerecht oder senkrecht sein soll: die Drehung wird daraus bestimmt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Beim Ziehen der Linie den Winkelbereich anzeigen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Bereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur den Bereich „%1“ anzeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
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
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Weißabgleich – Temperatur: von „kalt“ bis „warm“ (1000 bis 14500 K).</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Entrauschen / Schärfen – Qualität: von „gering“ bis „hoch“ (1 bis 10).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Entrauschen / Schärfen – Entrauschen: von „niedrig“ bis „hoch“ (0 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Entrauschen / Schärfen – Farbrauschen: von „schwach“ bis „stark“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entrauschen / Schärfen – Farbwolken: von „schwach“ bis „stark“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entrauschen / Schärfen – Banding: von „schwach“ bis „stark“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Entrauschen / Schärfen – Glätten: von „rau“ bis „glatt“ (0 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entrauschen / Schärfen – Hotpixel: von „scharf“ bis „weich“ (0 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Entrauschen / Schärfen – Schärfen: von „niedrig“ bis „hoch“ (0 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von „Cyan“ bis „Rot“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von „Magenta“ bis „Grün“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von „Gelb“ bis „Blau“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Farbbalance – Weiß: von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Farbbalance – Schwarz: von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbbalance – Cyan/Rot: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbbalance – Magenta/Grün: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbbalance – Gelb/Blau: von „-“ bis „+“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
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
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Belichtung – EV: von „-10 EV“ bis „10 EV“ (-10 bis 10).</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Belichtung – EV Feinheit: von „-1 EV“ bis „1 EV“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Belichtung – Brillianz: von „normal“ bis „brilliant“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Belichtung – Helligkeit: von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Belichtung – Dynamische Helligkeit: von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Belichtung – Kontrast: von „gering“ bis „hoch“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Belichtung – Schatten: von „dunkler“ bis „heller“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Belichtung – Schatten normalisieren: von „aus“ bis „max“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Belichtung – Lichter normalisieren: von „aus“ bis „max“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Belichtung – Lichter: von „dunkler“ bis „heller“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Belichtung – Weicher Kontrast: von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Belichtung – Schwarzpunkt: von „schwarz“ bis „grau“ (0 bis 50 %).</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Belichtung – Weißpunkt: von „grau“ bis „weiß“ (50 bis 100 %).</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail – Klarheit: von „weich“ bis „klar“ (-100 bis 300 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail – Schatten: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail – Mitteltöne: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail – Lichter: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail – Mikrodetails: von „gering“ bis „hoch“ (-100 bis 300 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail – Schatten: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail – Mitteltöne: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail – Lichter: von „schwach“ bis „stark“ (0 bis 200 %).</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail – Weiche Details: von „weich“ bis „details“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Farbe – Beugung Grün: von „-“ bis „+“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Farbe – Beugung Blau: von „-“ bis „+“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Farbe – Beugung Rot: von „-“ bis „+“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Farbe – Aberrationsk.: von „gering“ bis „hoch“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Farbe – Farbdynamik: von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Farbe – Leuchtkraft: von „niedrig“ bis „hoch“ (-100 bis 300 %).</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbe – Schatten: von „farblos“ bis „farbig“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbe – Lichter: von „farblos“ bis „farbig“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Farbe – Pastell: von „gering“ bis „hoch“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Farbe – Bleichen: von „gering“ bis „hoch“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Farbe – Gamma Rot: von „aus“ bis „max“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Farbe – Gamma Grün: von „aus“ bis „max“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Farbe – Gamma Blau: von „aus“ bis „max“ (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Farbe – Farbwinkel: von „-180“ bis „180“ (-180 bis 180 °).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette – Rot: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette – Orange: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette – Gelb: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette – Grün: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette – Himmelblau: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette – Königsblau: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette – Violett: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette – Magenta: von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Verzeichnung – Randlicht: von „dunkel“ bis „hell“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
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
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Verzeichnung – Linsenkorrektur: von „Tonne“ bis „Kissen“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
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
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Verzeichnung – Drehung: von „links“ bis „rechts“ (-1200 bis 1200 &apos;).</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Verzeichnung – Vertikal: von „vorn“ bis „hinten“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Verzeichnung – Horizontal: von „links“ bis „rechts“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Verzeichnung – Zoom: von „kleiner“ bis „größer“ (500 bis 1500 ‰).</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Verzeichnung – Trapez L-R: von „links“ bis „rechts“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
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
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Verzeichnung – Trapez O-U: von „oben“ bis „unten“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Verzeichnung – Strecken L-R: von „links“ bis „rechts“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Verzeichnung – Strecken O-U: von „oben“ bis „unten“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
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
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Verzeichnung – Aspekt: von „schmal“ bis „breit“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verzeichnung – Verschiebung L-R: von „links“ bis „rechts“ (-1000 bis 1000 ‰).</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verzeichnung – Verschiebung O-U: von „oben“ bis „unten“ (-1000 bis 1000 ‰).</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil dieser Farbe am Weißabgleich (0 bis 255).</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
</context>
<context>
    <name>CSePa_CentralControls</name>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Zurück zum Bild</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Farbstufen</source>
        <translation>Farbstufen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ein Bildpunkt auf einem Bildschirmpunkt</source>
        <translation>Ein Bildpunkt auf einem Bildschirmpunkt</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Horizontal verschieben</source>
        <translation>Horizontal verschieben</translation>
    </message>
    <message>
        <source>Vertikal verschieben</source>
        <translation>Vertikal verschieben</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Skalierung horizontal</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Skalierung vertikal</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Einfärbung</source>
        <translation>Einfärbung</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Maske einfügen</source>
        <translation>Maske einfügen</translation>
    </message>
    <message>
        <source>Maske einfügen (Maximum)</source>
        <translation>Maske einfügen (Maximum)</translation>
    </message>
    <message>
        <source>Maske einfügen (Minimum)</source>
        <translation>Maske einfügen (Minimum)</translation>
    </message>
    <message>
        <source>Maske einfügen (Differenz)</source>
        <translation>Maske einfügen (Differenz)</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Maske umkehren</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Maske laden</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch</source>
        <translation>Seitenverhältnis automatisch</translation>
    </message>
    <message>
        <source>Bild spiegeln</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>Bild kippen</source>
        <translation>Bild kippen</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Position Anfang</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Position Hoch</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Position Runter</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Position Ende</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Farbe verstärken</source>
        <translation>Farbe verstärken</translation>
    </message>
    <message>
        <source>Farbe abschwächen</source>
        <translation>Farbe abschwächen</translation>
    </message>
    <message>
        <source>Farbe wiederherstellen</source>
        <translation>Farbe wiederherstellen</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>Details glätten</source>
        <translation>Details glätten</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>Haut glätten</source>
        <translation>Haut glätten</translation>
    </message>
    <message>
        <source>Effekt überblenden</source>
        <translation>Effekt überblenden</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Relief %1</source>
        <translation>Relief %1</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Farbfilter %1</translation>
    </message>
    <message>
        <source>Einfärbung %1</source>
        <translation>Einfärbung %1</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Maske unsichtbar</source>
        <translation>Maske unsichtbar</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Maske deckend</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske malen</source>
        <translation>Maske malen</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft anheben</source>
        <translation>Maske bis zur Deckkraft anheben</translation>
    </message>
    <message>
        <source>Maske radieren</source>
        <translation>Maske radieren</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft absenken</source>
        <translation>Maske bis zur Deckkraft absenken</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>Bereich auswählen</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Maske füllen</source>
        <translation>Maske füllen</translation>
    </message>
    <message>
        <source>Pinsel folgt ähnlichen Bereichen</source>
        <translation>Pinsel folgt ähnlichen Bereichen</translation>
    </message>
    <message>
        <source>Pinsel mit Kantenerkennung</source>
        <translation>Pinsel mit Kantenerkennung</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Auswahl nach Farbe</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Auswahl nach Helligkeit</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Aktionen zeigen</source>
        <translation>Aktionen zeigen</translation>
    </message>
    <message>
        <source>Textur aus Bild erstellen</source>
        <translation>Textur aus Bild erstellen</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Textur als Bild speichern</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Aktionen verbergen</source>
        <translation>Aktionen verbergen</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Alle Einstellungen des Players auf die Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Den Sequence Player schließen.</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder ineinander überblenden.</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Wie stark die Gewichtungskarten das Bild aufhellen oder abdunkeln.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selektiver Pinsel</source>
        <translation>Selektiver Pinsel</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenzwiedergabe</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Hin und her abspielen.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Abspielen oder anhalten.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Die Abspielgeschwindigkeit.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Schablonen-Editor</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Stencil Painter schließen und zum Hauptfenster zurückkehren</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variationsansicht: macht Flecken und Störungen im Bild sichtbar</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Korrekturen im Bild anzeigen oder das unveränderte Bild zeigen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Quellbereiche aller Korrekturen anzeigen</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil Parameter</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Gründlichkeit der Suche nach dem besten Quellbereich</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiter Suchbereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiter Suchbereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur: der nächste Klick ins Bild setzt sie</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Quellbereiche aller Korrekturen neu suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Quellbereich der ausgewählten Korrektur wieder automatisch suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Ausgewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_LUMVEX_VIDEO</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_LUMVEX_VIDEO</source>
        <translation>Bearbeitet</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Vergleich verwerfen und schließen</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Vergleichsansicht schließen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilt: Original links, Bearbeitet rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilt: Bearbeitet links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: Original links, Bearbeitet rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: Bearbeitet links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht anzeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe anzeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe über dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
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
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Auflösung: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Länge: %1  (%2 fps)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Quellvideo im Standardprogramm abspielen</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Zuletzt gespeichertes Video im Standardprogramm abspielen</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Tonspuren des Quellvideos übernehmen</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Metadaten des Quellvideos übernehmen</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Video horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Video vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Codec des gespeicherten Videos</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Qualität des gespeicherten Videos</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Stärke der Verringerung von Kompressionsartefakten</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Mehr Vorschaubilder in der Zeitleiste zeigen</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefakte:</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>Eine Sekunde zurück</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>Ein Bild vor</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>Eine Sekunde vor</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Video Speichern</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Video mit der aktuellen Bearbeitung speichern</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel Farbton</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Farbton in der Mitte des gewählten Farbbereichs (0 bis 359°)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die gewählten Farben verschoben werden (0 bis 359°)</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel Sättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Sättigung in der Mitte des gewählten Farbbereichs</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die gewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell Belichtung</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel Belichtung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Helligkeit, unter der die Auswahl ausblendet</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit, zu der die gewählten Farben verschoben werden</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Neuer Layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Layer speichern</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Layer einladen</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll dieser Layer wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Meine Layer</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Layer laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Layer wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layer (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Einstellungen dieses Layers öffnen oder schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Diesen Layer auf das Bild anwenden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quellfarbe aus dem Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Zielfarbe aus dem Farbkreis aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Diesen Layer löschen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Layer nach oben schieben (früher angewendet)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Layer nach unten schieben (später angewendet)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Auswahl umkehren: alle Farben außer den gewählten ändern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Einstellungen dieses Layers kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Einstellungen dieses Layers durch die kopierten ersetzen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Die Pixel zeigen, die dieser Layer ändert</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Die Pixel, die dieser Layer ändert, als Maskenbild speichern</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Der Farbbereich, den dieser Layer wählt, und wohin er ihn verschiebt</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Regler der Quellfarbe zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quell Weichheit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Breite des weichen Rands um den gewählten Farbbereich</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Quellfarbe ins Ziel kopieren</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel Sättigungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung der geänderten Farben</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel Belichtungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Helligkeit der geänderten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Farbeinstellungen dieses Layers zurücksetzen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Layer kopieren</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quell Farbe kopieren</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version und Rechtliches</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>Fotos, RAW-Dateien und Videos verbessern&lt;/H4&gt;&lt;p&gt;© Zevuvez Ozurode. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Dieses Programm wird ohne jede Gewährleistung bereitgestellt, soweit das Gesetz dies zulässt.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;&lt;b&gt;Entwicklung&lt;/b&gt;&lt;br&gt;Das ZavaveRudiz-Team von Zevuvez Ozurode&lt;/p&gt;&lt;p&gt;&lt;b&gt;Beispielfoto, Texturen und Bilder&lt;/b&gt;&lt;br&gt;Erzeugt von den eigenen Generatoren des Programms&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dank&lt;/b&gt;&lt;br&gt;An alle, die das Programm getestet und ihre Funde gemeldet haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt; (ffmpeg und ffprobe, als eigene Programme für Videos gestartet): GNU Lesser General Public License 2.1 oder später bzw. GNU General Public License 2 oder später, je nach Build.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License 1.0, mit den Bibliotheken, die es mitbringt: libjpeg (Independent JPEG Group), libpng (libpng-Lizenz), LibTIFF (LibTIFF-Lizenz), zlib (zlib-Lizenz), OpenEXR (BSD-Lizenz), OpenJPEG (BSD-Lizenz), libwebp (BSD-Lizenz), JPEG XR (BSD-Lizenz) und LibRaw (GNU Lesser General Public License 2.1 oder CDDL 1.0).&lt;/p&gt;&lt;p&gt;&lt;b&gt;PoCL&lt;/b&gt; (portable OpenCL-Laufzeit, genutzt, wenn keine Grafikkarte vorhanden ist): MIT-Lizenz.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk-Icon-Set&lt;/b&gt; 1.3 von Mark James, lizenziert unter der Creative Commons Namensnennung 3.0 (CC BY 3.0); einige Bilder werden vergrößert gezeigt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>About verlassen</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernte Varianten ausblenden und das Raster verkleinern</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Alle Varianten wieder zeigen und die Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Den Browser ohne Auswahl schließen</translation>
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
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe lumvexvideo Browser</source>
        <translation>Vom Bilddaten-Browser gefundene Belichtungsreihe</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe lumvexvideo</source>
        <translation>Im Quellordner gefundene Belichtungsreihe. Angehakte Reihen werden verarbeitet; Rechtsklick für weitere Funktionen</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-Processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätzte Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 von %2 Belichtungsreihen nicht gespeichert.</source>
        <translation>%1 von %2 Belichtungsreihen nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n Datei(en) übersprungen</source>
        <translation>
            <numerusform>%n Datei übersprungen</numerusform>
            <numerusform>%n Dateien übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) gespeichert.</source>
        <translation>
            <numerusform>%n Belichtungsreihe gespeichert.</numerusform>
            <numerusform>%n Belichtungsreihen gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext lumvexvideo</source>
        <translation>&lt;h3&gt;Bilddaten-Browser&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Quellordner: der Browser listet die gefundenen Fotos, zu Belichtungsreihen gruppiert. Mit Unterverzeichnissen wird der ganze Ordnerbaum durchsucht. Eine Reihe kann als Projekt geöffnet und im Hauptfenster bearbeitet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext lumvexvideo</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Quellordner mit Fotos und einen Zielordner. Die Fotos werden automatisch oder in Gruppen fester Größe zu Belichtungsreihen zusammengefasst; jede aktive Reihe wird mit der gewählten HDR-Voreinstellung verrechnet, mit der gewählten Post-Processing-Voreinstellung bearbeitet und im Zielformat gespeichert. In der HDR-32-Bit-Stapelverarbeitung werden die Reihen nur verrechnet und als 32-Bit-Dateien gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Zuordnungsverfahren wählen</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>2-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>3-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>4-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>5-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>6-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>7-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>8-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>9-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Unterverzeichnisse des Quellordners durchsuchen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Speicherformat wählen</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Dateien jeder Reihe auf der Festplatte umsortieren statt sie zu verarbeiten</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Die Maske, nach der die umsortierten Dateien benannt werden</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Namensmaske zurücksetzen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Die Quelldateien nach dem Umsortieren löschen</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Die Dateien jeder Reihe in ein eigenes Unterverzeichnis legen</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Die HDR-Voreinstellung, mit der jede Reihe verschmolzen wird</translation>
    </message>
    <message>
        <source>PP Voreinstellung ZAVAVERudiz:</source>
        <translation>PP-Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Nachbearbeitungs-Voreinstellung, mit der jedes Ergebnis bearbeitet wird</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Die Bilder als 360-Grad-Panoramen behandeln</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Bild automatisch optimieren</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die im Quellordner gefundenen Belichtungsreihen</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>1-Bild Reihen entfernen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Order wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message numerus="yes">
        <source>(%n Datei(en) übersprungen)</source>
        <translation>
            <numerusform>(%n Datei übersprungen)</numerusform>
            <numerusform>(%n Dateien übersprungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch Dateisortierung wurde aktiviert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
    <message>
        <source>Bild ist zu klein</source>
        <translation>Bild ist zu klein</translation>
    </message>
    <message>
        <source>Bild ist zu dunkel</source>
        <translation>Bild ist zu dunkel</translation>
    </message>
    <message>
        <source>Bild ist zu hell</source>
        <translation>Bild ist zu hell</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>(%n Bild(er) übersprungen: eine Belichtungsreihe fasst höchstens drei Bilder)</source>
        <translation>
            <numerusform>(%n Bild übersprungen: eine Belichtungsreihe fasst höchstens drei Bilder)</numerusform>
            <numerusform>(%n Bilder übersprungen: eine Belichtungsreihe fasst höchstens drei Bilder)</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe fasst höchstens drei Bilder</source>
        <translation>Belichtungsreihe fasst höchstens drei Bilder</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Textgröße des Berichts</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Den Benchmark verlassen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Exif - main info</source>
        <translation>Exif – Hauptangaben</translation>
    </message>
    <message>
        <source>Exif - advanced info</source>
        <translation>Exif – erweiterte Angaben</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>Exif interoperability</source>
        <translation>Exif – Interoperabilität</translation>
    </message>
    <message>
        <source>IPTC/NAA</source>
        <translation>IPTC/NAA</translation>
    </message>
    <message>
        <source>GEOTIFF</source>
        <translation>GEOTIFF</translation>
    </message>
    <message>
        <source>%1 Makernote</source>
        <translation>%1 – Herstellerangaben</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>HDR WeightPreset custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>HDR WeightPreset equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>HDR WeightPreset Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>HDR WeightPreset Congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>HDR WeightPreset LuminanceCongruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR WeightPresets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wählt, wie die globalen Gewichte der Belichtungen berechnet werden.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Schaltet dieses Bild der Belichtungsreihe ein oder aus.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget lumvexvideo</source>
        <translation>HDRExposureDockWidget lumvexvideo</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Das Bild. Ein Klick zeigt es in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Das Gewichtungsbild des Bildes. Ein Klick zeigt es in der Vorschau.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Macht daraus eine synthetische Belichtung, die aus dem Masterbild berechnet wird.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild im Ergebnis zählt.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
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
        <source>tooltip EV slider</source>
        <translation>Macht eine synthetische Belichtung dunkler oder heller.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlauf auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf auswählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Körnung auswählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen GrainDefault-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Körnung</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Körnung</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Ohne Filmkorn beginnen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Mit Filmkorn beginnen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Zeigt die Luminanzkurve.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt den Rotanteil.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt den Grünanteil.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt den Blauanteil.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt die Kurven von dunkel nach hell aufsummiert.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Zeigt nur Einträge, deren Bildpfad den Suchtext enthält.</source>
        <translation>Zeigt nur Einträge, deren Bildpfad den Suchtext enthält.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Zeigt die Bilder der History.</source>
        <translation>Zeigt die Bilder der History.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Zeigt die Projekte der History.</source>
        <translation>Zeigt die Projekte der History.</translation>
    </message>
    <message>
        <source>Zeigt nur Einträge der gewählten Anzahl letzter Tage.</source>
        <translation>Zeigt nur Einträge der gewählten Anzahl letzter Tage.</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Letzte 365 Tage</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Zum ersten Eintrag</source>
        <translation>Zum ersten Eintrag</translation>
    </message>
    <message>
        <source>Drei Einträge zurück</source>
        <translation>Drei Einträge zurück</translation>
    </message>
    <message>
        <source>Ein Eintrag zurück</source>
        <translation>Ein Eintrag zurück</translation>
    </message>
    <message>
        <source>Ein Eintrag vor</source>
        <translation>Ein Eintrag vor</translation>
    </message>
    <message>
        <source>Drei Einträge vor</source>
        <translation>Drei Einträge vor</translation>
    </message>
    <message>
        <source>Zum letzten Eintrag</source>
        <translation>Zum letzten Eintrag</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Läuft von selbst durch alle Einträge und zurück.</source>
        <translation>Läuft von selbst durch alle Einträge und zurück.</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>History löschen</translation>
    </message>
    <message>
        <source>Löscht alle Einträge der History.</source>
        <translation>Löscht alle Einträge der History.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Schließt die History.</source>
        <translation>Schließt die History.</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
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
        <translation>Stile...</translation>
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
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Video einladen...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Video speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;pelion&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;pelion&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Neutrale Startseite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;pelion&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;pelion&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>de</translation>
    </message>
    <message>
        <source>ZavaveRudiz Pelion Start</source>
        <translation>&lt;center&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;h2&gt;Willkommen bei ZavaveRudiz Pelion&lt;/h2&gt;&lt;p&gt;ZavaveRudiz Pelion macht aus einer Belichtungsreihe oder einem einzelnen Foto ein ausgewogenes Bild mit Zeichnung in Lichtern und Schatten, entwickelt RAW-Dateien und bearbeitet Videos.&lt;/p&gt;&lt;/center&gt;&lt;p&gt;&lt;b&gt;So fangen Sie an:&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Öffnen Sie mit „Datei“ → „Bild laden...“ ein Foto oder wählen Sie mehrere Aufnahmen einer Belichtungsreihe.&lt;/li&gt;&lt;li&gt;Wählen Sie links eine Voreinstellung; ein Klick zeigt das Ergebnis sofort.&lt;/li&gt;&lt;li&gt;Verfeinern Sie das Bild im Post-Processing und speichern Sie es mit „Ergebnisbild speichern...“.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die Beispielprojekte im Menü „Datei“ zeigen, was möglich ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Lumvex Video-Pelion Projektdatei</source>
        <translation>Lumvex Video-Pelion Projektdatei</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Wiederherstellung der Undo-Punkte</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>zavaverudiz pelion Einzelbild laden</source>
        <translation>zavaverudiz pelion Einzelbild laden</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Bitte nur eine Video-Datei einladen.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Bitte laden Sie nur Videodateien ein.</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Mein Video</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Jedes Bild der Belichtungsreihe wurde auf Belichtungsprobleme und auf Unschärfe gegenüber seinen Nachbarn geprüft.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild ist aktiv: seine Schärfe kann mit keinem anderen Bild verglichen werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild bleibt immer aktiv.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>HDR 32-Bit Stapelverarbeitung...</source>
        <translation>HDR 32-Bit Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Sehr feine Strukturen: kleine Flicken, die meisten Suchläufe, am langsamsten.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Feine Strukturen: mittlere Flicken.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Grobe Strukturen: große Flicken, die wenigsten Suchläufe, am schnellsten.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Gleicht langsame Helligkeitsänderungen im Bild aus, damit gekachelte Flächen keine hellen und dunklen Flecken zeigen.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Ungültige Exportangaben der Host-Anwendung.</source>
        <translation>Ungültige Exportangaben der Host-Anwendung.</translation>
    </message>
    <message>
        <source>Die Exportdatei konnte nicht geschrieben werden.</source>
        <translation>Die Exportdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Dieses Addon enthält ungültige Pfadangaben.</source>
        <translation>Dieses Addon enthält ungültige Pfadangaben.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden:</source>
        <translation>Das Addon konnte nicht vollständig importiert werden:</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig entfernt werden:</source>
        <translation>Das Addon konnte nicht vollständig entfernt werden:</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking abgeschlossen</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>Der Stacking Vorgang ist abgeschlossen.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>BIASframes auswählen</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Datei existiert bereits. Überschreiben?</source>
        <translation>Datei existiert bereits. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget lumvexvideo</source>
        <translation>Wählen Sie die HDR-Methode über ein Preset. Das Preset legt die Methode und ihre Werte fest, mit denen die Belichtungsreihe ihre Aufnahmen zusammenführt.</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Wählen Sie, wie die Aufnahmen zum HDR-Bild zusammengeführt werden.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Wählen Sie, wie stark die HDR-Methode glättet.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Helligkeitsabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Helligkeitsabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Helligkeitsabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Helligkeitsabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmischung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmischung weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmischung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Helligkeitsentropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Helligkeitsentropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Helligkeitsentropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Helligkeit RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Helligkeit RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Helligkeit RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Helligkeit linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Helligkeit linear weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Helligkeit linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Helligkeit logarithmisch scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Helligkeit logarithmisch weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Helligkeit logarithmisch sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Helligkeit quadratisch scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Helligkeit quadratisch weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Helligkeit quadratisch sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sättigung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sättigung weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sättigung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absoluter Abstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absoluter Abstand normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absoluter Abstand weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absoluter Abstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB-Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB-Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB-Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB-Abstand absolut scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB-Abstand absolut normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB-Abstand absolut weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB-Abstand absolut sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Höchste Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Höchste Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Höchste Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Höchste Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Fokusstapel MSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Fokusstapel MSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Fokusstapel MSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Fokusstapel MCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Fokusstapel MCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Fokusstapel MCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Fokusstapel PMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Fokusstapel PMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Fokusstapel PMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Fokusstapel PMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Fokusstapel PMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Fokusstapel PMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Fokusstapel RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Fokusstapel RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Fokusstapel RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Fokusstapel Varianz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Fokusstapel Varianz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Fokusstapel Varianz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Fokusstapel linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Fokusstapel linear weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Fokusstapel linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Fokusstapel Helligkeit scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Fokusstapel Helligkeit weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Fokusstapel Helligkeit sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Details entfernen (Median) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Details entfernen (Median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Details entfernen (Median) weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Details hervorheben (Helligkeit) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Details hervorheben (Helligkeit) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Details hervorheben (Helligkeit) weich</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Wie die Aufnahmen zum HDR-Bild verschmolzen werden.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Verschmilzt die Aufnahmen zu einem 32-Bit-HDR-Bild.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Verschmilzt die Aufnahmen zu einem 64-Bit-Ultra-HDR-Bild.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Szene, auf die die integrale Fusion abgestimmt ist.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Diskrete oder integrale Fusion der Aufnahmen.</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion Sums Groupbox</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Wie die Schärfe der Aufnahmen aufsummiert wird.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Summiert das Schärfemaß im Quadrat.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Summiert das Schärfemaß hoch drei.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Nimmt nur die schärfste Aufnahme.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Schärft das verschmolzene Ergebnis.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder bewegter Objekte.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Verwendet eine lokale Referenz-Bitmap.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Szene für die lokale Referenz</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Geisterbildkarten laufen wie in einem Panorama waagerecht um.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Vertauscht nah und fern in der Tiefenkarte.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depthmap Glättung</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Wie stark die Tiefenkarte geglättet wird.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depthmap Erode</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Wie weit die scharfen Bereiche der Tiefenkarte schrumpfen.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Speichert die Tiefenkarte als Graustufenbild.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>HDR Dynamik Slider Tooltip</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Stellt die HDR-Dynamik für ein kontrastreiches Bild ein.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Stellt die am Bild gemessene HDR-Dynamik ein.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Stellt die HDR-Dynamik für ein komprimiertes Bild ein.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Die Kurve der HDR-Dynamik.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Der Dynamikumfang der Belichtungsreihe.</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mittelt die Aufnahmen.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe des Bereichs, mit dem jedes Pixel verglichen wird.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert helle und dunkle Säume an Kanten.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Verringert das Rauschen des zusammengeführten Bildes.</translation>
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
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Bevorzugt die dunkleren (Nacht) oder die helleren (Tag) Aufnahmen.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättet die Übergänge zwischen den Aufnahmen.</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Nimmt jeden Bereich aus der Aufnahme, die dort die meisten Details zeigt.</translation>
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
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Anzahl der Verfeinerungsdurchgänge des Tonemappings. Mehr Durchgänge ergeben feineren lokalen Kontrast, dauern aber länger.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Achtung: Diese Einstellungen verändern Geschwindigkeit und Ergebnis jeder Berechnung.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der Berechnung: höhere Werte rechnen sorgfältiger und dauern länger.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Abtastbereichs, von sternförmig bis quadratisch.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau des Abtastbereichs für die gewählte Qualität und Form.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Dichte der Abtastpunkte je Pixel. Höhere Stufen sind langsamer.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Wie die Zwischenbilder der HDR-Berechnung geglättet werden.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Form der Belichtungskurve, mit der die Belichtungen zusammengeführt werden.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Übliche Gewichte von Rot, Grün und Blau für die Umrechnung in Helligkeit.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil von Rot an der Helligkeit.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil von Grün an der Helligkeit.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil von Blau an der Helligkeit.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbfeld vor der Umrechnung.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Das Farbfeld, mit den aktuellen Gewichten in Helligkeit umgerechnet.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität gespeicherter JPEG-Dateien: niedrigere Werte ergeben kleinere Dateien.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Speichert JPEG-Dateien mit optimierten Kodiertabellen (etwas kleinere Dateien).</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert JPEG-Dateien, die sich beim Laden schrittweise aufbauen.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompression gespeicherter TIFF-Dateien.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompression gespeicherter PNG-Dateien.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Zeilensprung</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert PNG-Dateien, die sich beim Laden schrittweise aufbauen.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach einer Berechnung zuerst angezeigt wird.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Ausgeschaltet werden überspringbare Fragen ohne Nachfrage mit Ja beantwortet.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Ausgeschaltet werden überspringbare Hinweise nicht angezeigt.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor die RAW-Entwicklung beginnt.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor der HDR-Painter öffnet.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor die Sensorfehlerkorrektur öffnet.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor das selektive Zeichnen öffnet.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Setzt einen Undo-Punkt, bevor das Farbmodul öffnet.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt die Bildvorbereitung, wenn Bilder von außerhalb des Programms geöffnet werden.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Ergebnisvideos</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem Projektdateien geöffnet und gespeichert werden. Leer: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, aus dem Belichtungsreihen geladen werden. Leer: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, aus dem Einzelbilder und Videos geöffnet werden. Leer: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Ordner, in dem Ergebnisbilder und -videos gespeichert werden. Leer: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner für Voreinstellungsdateien. Leer: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma, das beim Umrechnen von Fließkomma-Bildern angewendet wird.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet das HDR-Gamma auch in der Bildanzeige an.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Berechnungen auf der Grafikkarte (OpenCL) ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>ToolTips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips Aktivieren</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster während einer Berechnung erscheint.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompression der Datendateien gespeicherter Projekte.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Schreibt die Datendateien der Projekte mit allen Prozessorkernen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Stufen mit dem Projekt, damit sie nach dem Laden wieder da sind.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Wie viele Undo-Stufen höchstens aufbewahrt werden.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Solange weniger Speicherplatz frei ist, werden keine weiteren Undo-Stufen gespeichert.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Berechnet die Vorschau in voller Bildgröße.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Berechnet die Vorschau in kleiner Größe für schnelle Rückmeldung.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe des Vorschaubilds in Megapixeln.</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat der Bilder, die an ein externes Programm übergeben werden.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Speichert das übergebene Bild neben seinem Quellbild.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text vor dem Dateinamen exportierter Bilder.</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text nach dem Dateinamen exportierter Bilder.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Beispiel des exportierten Dateinamens. Eine vorhandene Datei wird nie überschrieben: eine Nummer wird angehängt.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieses externe Programm kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Dieses externe Programm umbenennen.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Das Programm, das Ergebnisbilder erhält. Es muss eine ausführbare Datei sein.</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Nicht übernommene Änderungen verwerfen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen, das Fenster bleibt offen</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC lumvexvideo</source>
        <translation>&lt;h3&gt;Einstellungen&lt;/h3&gt;&lt;p&gt;Hier wählen Sie die Ordner, die die Dateidialoge zuerst öffnen, die Anzeigesprache, ob Berechnungen die Grafikkarte (OpenCL) nutzen dürfen und wann das Fortschrittsfenster erscheint.&lt;/p&gt;&lt;p&gt;Eine geänderte Sprache gilt ab dem nächsten Start. &lt;b&gt;OK&lt;/b&gt; und &lt;b&gt;Übernehmen&lt;/b&gt; speichern die Einstellungen; &lt;b&gt;Abbrechen&lt;/b&gt; kehrt zu den gespeicherten Einstellungen zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;h4&gt;ToolTips&lt;/h4&gt;&lt;p&gt;ToolTips erklären ein Bedienelement, solange die Maus darauf ruht. Schalten Sie sie ab, sobald Sie das Programm kennen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;h4&gt;Undo&lt;/h4&gt;&lt;p&gt;Undo-Stufen können mit dem Projekt gespeichert werden. Wählen Sie, wie viele Stufen aufbewahrt werden und wie viel Speicherplatz frei bleiben muss: solange weniger frei ist, werden keine weiteren Undo-Stufen gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Das Programm selbst kann nicht das externe Programm sein; der Pfad wurde entfernt.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastdichte Stufe 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastdichte Stufe 6</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Blickrichtung und Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausbewegung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausbewegung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundflug durch das Panorama</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama-Betrachter schließen</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Die Position im Bild wählen</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>überspreizen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>überall</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>gleichmäßig steigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>gleichmäßig fallend</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Die Kurve in die Kurvenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Die Kurve aus der Kurvenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Die Kurve waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Die Kurve senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Die Kurve in einer Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Eine Kurve aus einer Datei laden</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Die Kurvendatei konnte nicht gespeichert werden:</source>
        <translation>Die Kurvendatei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filter anzeigen</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken-Filter</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>nur Panorama-Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Filter ausblenden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget lumvexvideo VERSION_NORMAL</source>
        <translation>&lt;b&gt;Expertenmodus&lt;/b&gt;&lt;br&gt;Hier bearbeiten Sie die Operatoren des gewählten Post-Processing-Presets: schalten Sie sie ein und aus und ändern Sie ihre Parameter.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>Unter Wasser Korrektur</source>
        <translation>Unter Wasser Korrektur</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Operatoren des aktuellen Presets, von oben nach unten angewendet. Entfernen Sie das Häkchen, um einen Operator auszuschalten.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, dessen linker und rechter Rand sich berühren.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radiusanzeige ein- oder ausschalten</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Geben Sie einen Teil eines Operatornamens ein, um nur die Operatoren aufzulisten, die ihn enthalten.</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Die Tonemapping-Operatoren.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Alle übrigen Post-Processing-Operatoren, nach Kategorien.</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer Effekt: </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Die Mischmodi mit Vorschaubildern durchsehen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Operator-Ergebnisses über seiner Eingabe</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Die Bereiche zeichnen, in denen dieser Operator wirkt</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Die Bereiche in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Die Bereiche aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Bereiche entfernen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Die Textur wählen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Lupe: vergleicht Ausgangs- und Ergebnisbild in voller Größe um die Mausposition. %1 hält die Position fest oder gibt sie wieder frei.</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>tooltip UW Noise Slider</source>
        <translation>Entfernt das Helligkeitsrauschen der Aufnahme.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>tooltip UW ColorNoise Slider</source>
        <translation>Entfernt farbiges Rauschen und Farbwolken.</translation>
    </message>
    <message>
        <source>Flächen glätten</source>
        <translation>Flächen glätten</translation>
    </message>
    <message>
        <source>tooltip UW Banding Slider</source>
        <translation>Glättet Streifen und Stufen in gleichmäßigen Flächen wie dem Freiwasser.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>tooltip UW Hotpixel Slider</source>
        <translation>Entfernt einzelne helle Bildpunkte und Schwebeteilchen.</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>tooltip UW ChromAberratiom Slider</source>
        <translation>Mindert farbige Säume an Kanten (chromatische Aberration).</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>tooltip UW Wassertiefe Slider</source>
        <translation>Die Tiefe, in der das Foto aufgenommen wurde: je tiefer, desto stärker werden die im Wasser verlorenen Rottöne zurückgeholt.</translation>
    </message>
    <message>
        <source>Objektdistanz</source>
        <translation>Objektdistanz</translation>
    </message>
    <message>
        <source>tooltip UW Objektentfernung Slider</source>
        <translation>Der Abstand zwischen Kamera und Motiv unter Wasser.</translation>
    </message>
    <message>
        <source>Rot Korrektur</source>
        <translation>Rot Korrektur</translation>
    </message>
    <message>
        <source>tooltip UW Rot-Orange korrektur Slider</source>
        <translation>Verstärkt oder mindert Rot- und Orangetöne in den blaustichigen Bildteilen.</translation>
    </message>
    <message>
        <source>Grün Korrektur</source>
        <translation>Grün Korrektur</translation>
    </message>
    <message>
        <source>tooltip UW Gelb-Grün korrektur Slider</source>
        <translation>Verstärkt oder mindert Gelb- und Grüntöne in den blaustichigen Bildteilen.</translation>
    </message>
    <message>
        <source>Blau Korrektur</source>
        <translation>Blau Korrektur</translation>
    </message>
    <message>
        <source>tooltip UW Blau korrektur Slider</source>
        <translation>Verstärkt oder mindert Blautöne in den blaustichigen Bildteilen.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip UW Farbtemperatur Slider</source>
        <translation>Die Farbtemperatur des ganzen Bildes in Kelvin.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip UW Kompression Slider</source>
        <translation>Gleicht helle und dunkle Bildteile an (Dynamikkompression).</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Spitzlichter</translation>
    </message>
    <message>
        <source>tooltip UW Spitzlichter retten Slider</source>
        <translation>Holt Zeichnung in überstrahlten hellen Bildteilen zurück.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip UW Helligkeit Slider</source>
        <translation>Hellt das Bild auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip UW Kontrast Slider</source>
        <translation>Erhöht oder senkt den Kontrast der Mitteltöne.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip UW Farbe Slider</source>
        <translation>Macht die Farben kräftiger oder blasser.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip UW Details Slider</source>
        <translation>Hebt feine Strukturen hervor oder macht sie weicher.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip UW Aura Slider</source>
        <translation>Legt einen weichen Schein über helle Bildteile.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip UW Schärfe Slider</source>
        <translation>Schärft das Bild nach.</translation>
    </message>
    <message>
        <source>UW Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip UW PaletteRot Slider</source>
        <translation>Verstärkt oder mindert die Rottöne.</translation>
    </message>
    <message>
        <source>UW Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip UW PaletteOrange Slider</source>
        <translation>Verstärkt oder mindert die Orangetöne.</translation>
    </message>
    <message>
        <source>UW Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip UW PaletteGelb Slider</source>
        <translation>Verstärkt oder mindert die Gelbtöne.</translation>
    </message>
    <message>
        <source>UW Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip UW PaletteGrün Slider</source>
        <translation>Verstärkt oder mindert die Grüntöne.</translation>
    </message>
    <message>
        <source>UW Türkis</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>tooltip UW PaletteCyan Slider</source>
        <translation>Verstärkt oder mindert die Türkistöne.</translation>
    </message>
    <message>
        <source>UW Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip UW PaletteBlau Slider</source>
        <translation>Verstärkt oder mindert die Blautöne.</translation>
    </message>
    <message>
        <source>UW Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip UW PaletteViolett Slider</source>
        <translation>Verstärkt oder mindert die Violetttöne.</translation>
    </message>
    <message>
        <source>UW Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip UW PaletteMagenta Slider</source>
        <translation>Verstärkt oder mindert die Magentatöne.</translation>
    </message>
    <message>
        <source>UW Bildrauschen reduzieren</source>
        <translation>Bildrauschen reduzieren</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Bildrauschen Button</source>
        <translation>Zeigt oder verbirgt die Regler gegen Bildrauschen.</translation>
    </message>
    <message>
        <source>Tooltip UW DenoisePreset Combobox</source>
        <translation>Voreinstellungen gegen Bildrauschen.</translation>
    </message>
    <message>
        <source>UW Wassertiefe + Farbe</source>
        <translation>Wassertiefe + Farbe</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Wassertiefe+Farbe Button</source>
        <translation>Zeigt oder verbirgt die Regler für Wassertiefe und Farbe.</translation>
    </message>
    <message>
        <source>Tooltip UW ColorPreset Combobox</source>
        <translation>Voreinstellungen für Wassertiefe und Farbe.</translation>
    </message>
    <message>
        <source>UW Fotografische Einstellungen</source>
        <translation>Fotografische Einstellungen</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Fotografisch Button</source>
        <translation>Zeigt oder verbirgt die fotografischen Regler.</translation>
    </message>
    <message>
        <source>Tooltip UW RiziPreset Combobox</source>
        <translation>Fotografische Voreinstellungen.</translation>
    </message>
    <message>
        <source>UW Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Palette Button</source>
        <translation>Zeigt oder verbirgt die Farbpalette.</translation>
    </message>
    <message>
        <source>Tooltip UW PalettePreset Combobox</source>
        <translation>Voreinstellungen der Farbpalette.</translation>
    </message>
    <message>
        <source>UW Preset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>UW Preset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 5m</source>
        <translation>Ozean/Meere 5m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 12m</source>
        <translation>Ozean/Meere 12m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 16m</source>
        <translation>Ozean/Meere 16m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 25m</source>
        <translation>Ozean/Meere 25m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 5m</source>
        <translation>Blauwasser 5m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 12m</source>
        <translation>Blauwasser 12m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 16m</source>
        <translation>Blauwasser 16m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 25m</source>
        <translation>Blauwasser 25m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 2m</source>
        <translation>Seen/Flüsse 2m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 4m</source>
        <translation>Seen/Flüsse 4m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 7m</source>
        <translation>Seen/Flüsse 7m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 10m</source>
        <translation>Seen/Flüsse 10m</translation>
    </message>
    <message>
        <source>UW Preset: Korallengarten</source>
        <translation>Korallengarten</translation>
    </message>
    <message>
        <source>UW Preset: Wracks</source>
        <translation>Wracks</translation>
    </message>
    <message>
        <source>UW DenoisePreset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>UW DenoisePreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW DenoisePreset: leicht Entrauschen</source>
        <translation>Leicht Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: stark Entrauschen</source>
        <translation>Stark Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: intensiv Entrauschen</source>
        <translation>Intensiv Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: sehr intensiv Entrauschen</source>
        <translation>Sehr intensiv Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + leicht Entrauschen</source>
        <translation>CA + leicht Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + stark Entrauschen</source>
        <translation>CA + stark Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + intensiv Entrauschen</source>
        <translation>CA + intensiv Entrauschen</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + sehr intensiv Entrauschen</source>
        <translation>CA + sehr intensiv Entrauschen</translation>
    </message>
    <message>
        <source>UW ColorPreset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>UW ColorPreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW ColorPreset: 5m Tiefe</source>
        <translation>5m Tiefe</translation>
    </message>
    <message>
        <source>UW ColorPreset: 12m Tiefe</source>
        <translation>12m Tiefe</translation>
    </message>
    <message>
        <source>UW ColorPreset: 16m Tiefe</source>
        <translation>16m Tiefe</translation>
    </message>
    <message>
        <source>UW ColorPreset: 25m Tiefe</source>
        <translation>25m Tiefe</translation>
    </message>
    <message>
        <source>UW ColorPreset: 5m Tiefe + Spitzlichter</source>
        <translation>5m Tiefe + Spitzlichter</translation>
    </message>
    <message>
        <source>UW ColorPreset: 12m Tiefe + Spitzlichter</source>
        <translation>12m Tiefe + Spitzlichter</translation>
    </message>
    <message>
        <source>UW ColorPreset: 16m Tiefe + Spitzlichter</source>
        <translation>16m Tiefe + Spitzlichter</translation>
    </message>
    <message>
        <source>UW ColorPreset: 25m Tiefe + Spitzlichter</source>
        <translation>25m Tiefe + Spitzlichter</translation>
    </message>
    <message>
        <source>UW RiziPreset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>UW RiziPreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe verstärken</source>
        <translation>Farbe verstärken</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe deutlich verstärken</source>
        <translation>Farbe deutlich verstärken</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe reduzieren</source>
        <translation>Farbe reduzieren</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details erhöhen</source>
        <translation>Details erhöhen</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details deutlich erhöhen</source>
        <translation>Details deutlich erhöhen</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details reduzieren</source>
        <translation>Details reduzieren</translation>
    </message>
    <message>
        <source>UW RiziPreset: Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>UW RiziPreset: Sehr Intensiv</source>
        <translation>Sehr Intensiv</translation>
    </message>
    <message>
        <source>UW RiziPreset: Leuchtend</source>
        <translation>Leuchtend</translation>
    </message>
    <message>
        <source>UW PalettePreset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>UW PalettePreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW PalettePreset: Warme Farben verstärken</source>
        <translation>Warme Farben verstärken</translation>
    </message>
    <message>
        <source>UW PalettePreset: Warme Farben reduzieren</source>
        <translation>Warme Farben reduzieren</translation>
    </message>
    <message>
        <source>UW PalettePreset: Kühle Farben verstärken</source>
        <translation>Kühle Farben verstärken</translation>
    </message>
    <message>
        <source>UW PalettePreset: Kühle Farben reduzieren</source>
        <translation>Kühle Farben reduzieren</translation>
    </message>
    <message>
        <source>UW PalettePreset: Intensives Blau</source>
        <translation>Intensives Blau</translation>
    </message>
    <message>
        <source>UW PalettePreset: Reduziertes Blau</source>
        <translation>Reduziertes Blau</translation>
    </message>
    <message>
        <source>UW Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>tooltip UnderWater Import</source>
        <translation>Lädt Unterwasser-Einstellungen aus einer Datei.</translation>
    </message>
    <message>
        <source>UW Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>tooltip UnderWater Export</source>
        <translation>Speichert die Unterwasser-Einstellungen in eine Datei.</translation>
    </message>
    <message>
        <source>My Underwater File</source>
        <translation>Meine Unterwasserdatei</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Unterwasser-Einstellungen unverändert</source>
        <translation>Unterwasser-Einstellungen unverändert</translation>
    </message>
    <message>
        <source>Die aktuellen Unterwasser-Einstellungen sind unverändert, somit ergibt ein Export keinen Sinn.</source>
        <translation>Die aktuellen Unterwasser-Einstellungen sind unverändert, somit ergibt ein Export keinen Sinn.</translation>
    </message>
    <message>
        <source>Unterwasserdatei speichern</source>
        <translation>Unterwasserdatei speichern</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei konnte nicht geschrieben werden.</source>
        <translation>Die Unterwasserdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei wurde erfolgreich exportiert.</source>
        <translation>Die Unterwasserdatei wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Unterwasserdatei importieren</source>
        <translation>Unterwasserdatei importieren</translation>
    </message>
    <message>
        <source>Unterwasserdatei inkompatibel</source>
        <translation>Unterwasserdatei inkompatibel</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei konnte aufgrund von Inkompatibilität nicht importiert werden.</source>
        <translation>Die Unterwasserdatei konnte aufgrund von Inkompatibilität nicht importiert werden.</translation>
    </message>
    <message>
        <source>Import erfolgreich</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei wurde erfolgreich importiert.</source>
        <translation>Die Unterwasserdatei wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet die Vergleichsansicht von Ausgangsbild und Ergebnis.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Setzt den Farbfilter zurück: kein Filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Kein Farbfilter: alle Farben gleich hell.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: helles Rot, dunkler blauer Himmel.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: hellere Haut, dunklerer Himmel.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: mehr Kontrast zwischen Himmel und Wolken.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helleres Laub.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter: helles Wasser und heller Himmel.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: heller Himmel, dunkleres Rot.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter: helles Violett und Blau.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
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
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: jeder Tonemapper wirkt einmal.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: jeder Tonemapper wirkt zweimal.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: jeder Tonemapper wirkt dreimal.</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Alle Filmtypen im Varianten-Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Filmtyp zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp wählen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den Filtern anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den Filtern anwenden</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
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
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stärke der Filmkörnung</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Schaltet die optimale Entrauschung ein oder aus</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Verschiebt die Entrauschung gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Schaltet den optimalen Tonwert ein oder aus</translation>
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
        <source>tooltip Gamma Slider</source>
        <translation>Verschiebt den Tonwert gegenüber seinem Optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Schaltet die optimale Klarheit ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Verschiebt die Klarheit gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Schaltet die optimale Farbdynamik ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Verschiebt die Farbdynamik gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schaltet die optimale Schärfe ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Verschiebt die Schärfe gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimiert Entrauschung, Tonwert, Klarheit, Farbdynamik und Schärfe</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Alle Optimierungstypen im Varianten-Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Die Art der Optimierung</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle Trends</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle Optimierungen ein</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle Optimierungen aus</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Die Deckkraft aller Optimierungen</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Die RAW-Entwicklung wandelt die Rohdaten der Kamera in ein Bild um, bevor es weiter bearbeitet wird.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Der selektive Pinsel wendet Korrekturen nur auf die Bereiche an, die Sie malen.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Das Korrekturfenster entfernt Kratzer und Sensorverunreinigungen, die Sie im Bild markieren.</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Post-Processing-Voreinstellung A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Post-Processing-Voreinstellung B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Das aktuelle Bild mit Voreinstellung A bearbeitet</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Das aktuelle Bild mit Voreinstellung B bearbeitet</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Das aktuelle Bild mit der Kombination bearbeitet: die Effekte von Voreinstellung A, gefolgt von denen von Voreinstellung B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Voreinstellungen kombinieren&lt;/h3&gt;&lt;p&gt;Wählen Sie Voreinstellung A und Voreinstellung B. Die Kombination wendet die Effekte von Voreinstellung A an, gefolgt von denen von Voreinstellung B; alle drei werden mit dem aktuellen Bild gezeigt. „Kombinieren“ fragt nach einem Namen und fügt die Kombination als neue Benutzer-Voreinstellung hinzu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die kombinierte Voreinstellung konnte nicht gespeichert werden.</source>
        <translation>Die kombinierte Voreinstellung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Öffnet den Preset-Browser: alle sichtbaren Voreinstellungen nebeneinander</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Zeigt nur die Voreinstellungen, deren Name oder Suchbegriffe diesen Text enthalten</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Einen Suchbegriff der Voreinstellungen wählen</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigene Suche</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Kein Suchbegriff</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken Sie auf das Bild, um diese Voreinstellung auf das Bild anzuwenden</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Post-Processing-Voreinstellungen gefunden! Bitte neu installieren...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget lumvexvideo</source>
        <translation>HDRPresetsDockWidget lumvexvideo</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Das Preset konnte nicht nach &quot;%1&quot; geschrieben werden.</source>
        <translation>Das Preset konnte nicht nach &quot;%1&quot; geschrieben werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Diese Dateien der Galerie konnten nicht geschrieben werden:</source>
        <translation>Diese Dateien der Galerie konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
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
    <message>
        <source>Es ist eine Warnung aufgetreten, Protokoll lesen oder fortfahren</source>
        <translation>Es ist eine Warnung aufgetreten, Protokoll lesen oder fortfahren</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>RAW-Entwicklung lumvexvideo</source>
        <translation>RAW-Entwicklung lumvexvideo</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow lumvexvideo Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow lumvexvideo VERSION_NORMAL</source>
        <translation>&lt;p&gt;Diese Optionen bestimmen, wie ein neu geladenes Bild vorbereitet wird: Farbraum und Weißabgleich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanik</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art des Motivs im Bild.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Skaliert ein neu geladenes Bild.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Skalierung in Prozent der Pixelanzahl</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline 1. Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Der Filter, mit dem das Bild skaliert wird</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt ein neu geladenes Bild in einen anderen Farbraum um.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Farbraum sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Farbraum Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Farbraum ProPhoto RGB</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Der Zielfarbraum</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Gleicht die Farben eines neu geladenen Bildes an das Licht der Aufnahme an.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquellen mit ihrer Farbtemperatur</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin; ein Klick oder Ziehen auf dem Streifen darunter wählt sie</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Optionen für RAW-Dateien</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normalisiert die Farben einer RAW-Datei automatisch.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradislay Anpassung</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit einer RAW-Datei an die Vorschau der Kamera an.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert eine RAW-Datei automatisch.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht das Bild nach seiner EXIF-Ausrichtung.</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entfernt das Rauschen eines neu geladenen Bildes.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normale Qualität des Entrauschens</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Hohe Qualität des Entrauschens</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Höchste Qualität des Entrauschens</translation>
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
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke des Entrauschens</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder werden stärker entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt Hotpixel.</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtung eines neu geladenen Bildes.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimiert die Belichtung der Serie.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimiert die Farben dunkler Bereiche.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details aus den Lichtern.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Verwendet die originalen Sensordaten einer RAW-Datei.</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Serie aus.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normale Qualität der Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Hohe Qualität der Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Ultra-Qualität der Ausrichtung</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualität ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Höchste Qualität der Ausrichtung; dauert sehr lange</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB-Größe 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB-Größe 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB-Größe 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Größe der Median-Schwellwert-Bitmaps der Ausrichtung</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Beschneidet ausgerichtete Bilder auf ihren gemeinsamen Bereich.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Keine Interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Lineare Interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Kubische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Kubische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Reduziert Artefakte der Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert eine Verschiebung.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert eine Drehung der Kamera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert einen Zoom der Kamera.</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert Bewegung, Scherung und Drehung.</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Korrigiert Mikrodetails.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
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
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Suchradius der Ausrichtung</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht mit einem genetischen Algorithmus.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder bewegter Objekte.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Verwendet eine lokale Referenz-Bitmap.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Szene für die lokale Referenz</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensität der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkarten laufen horizontal um, wie in einem Panorama.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster vor jedem Laden anzeigen</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>Alle Hersteller</translation>
    </message>
    <message>
        <source>Im Browser öffnen</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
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
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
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
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt die Statistik.</translation>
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
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen, um die Farbe der Oberfläche zu wählen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Die helleren Farben des Farbfelds zeigen</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Tonemapping-Stil auswählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Lebendig</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Rau</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil auswählen</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Lädt diesen Undo-Punkt.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Bearbeitet die Notiz dieses Undo-Punktes.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Löscht diesen Undo-Punkt.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Notiz eintragen</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Geben Sie eine Notiz ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Programmstart.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster.</translation>
    </message>
</context>
<context>
    <name>HostExportButtons</name>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Das Programm beenden, ohne ein Ergebnis zurückzugeben.</translation>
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
        <translation>Lokaler Kontrast</translation>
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
        <translation>Lokaler Kontrast (Maske)</translation>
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
        <translation>Wendet den Operator „Iter Tonemapping Kontrast“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Wendet den Operator „Iter Tonemapping Brillanz“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Wendet den Operator „Maske entfernen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Wendet den Operator „Maske - Details“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation>Stellt „Details“ für „Maske - Details“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Stellt „Maske glätten“ ein, von „0“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Stellt „Luminanz addieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Stellt „Maske invertieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Stellt „Maske anzeigen“ ein, von „0“ bis „100“.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Wendet den Operator „Maske - Luminanz“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation>Stellt „Luminanz“ für „Maske - Luminanz“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Wendet den Operator „Maske - Sättigung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation>Stellt „Sättigung“ für „Maske - Sättigung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Wendet den Operator „Maske - Farbton“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation>Stellt „Toleranz“ für „Maske - Farbton“ ein, von „scharf“ bis „weich“.</translation>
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
        <translation>Wählt die Farbe „Farbton“ für „Maske - Farbton“.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Wendet den Operator „Maske - Lichter“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation>Stellt „Lichter“ für „Maske - Lichter“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Wendet den Operator „Maske - Schatten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation>Stellt „Schatten“ für „Maske - Schatten“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Wendet den Operator „Maske - Farbanteil Rot“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip MA Farbanteil Stärke</source>
        <translation>Stellt „Stärke“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Wendet den Operator „Maske - Farbanteil Grün“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Wendet den Operator „Maske - Farbanteil Blau“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Wendet den Operator „Maske - MinMax“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation>Stellt „Schwarzpunkt“ für „Maske - MinMax“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation>Stellt „Weißpunkt“ für „Maske - MinMax“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Wendet den Operator „Maske - Gradation“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Formt die Kurve „Luminanz“ für „Maske - Gradation“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Wendet den Operator „Maske - Mitteltöne“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ für „Maske - Mitteltöne“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Wendet den Operator „Maske - NonDetails“ auf das Bild an.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>NonDetails</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation>Stellt „NonDetails“ für „Maske - NonDetails“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Wendet den Operator „Maske - Hauttöne“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MA Hauttöne</source>
        <translation>Stellt „Hauttöne“ ein, von „wenige“ bis „viele“.</translation>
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
        <translation>Wendet den Operator „Mask Entrauschen Luminance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Mask Entrauschen Luminance (HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Qualität</source>
        <translation>Stellt „Qualität“ für „Mask Entrauschen Luminance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenstärke</source>
        <translation>Stellt „Details“ für „Mask Entrauschen Luminance (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenglättung</source>
        <translation>Stellt „Maske glätten“ für „Mask Entrauschen Luminance (HD)“ ein, von „0“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenHelligkeit</source>
        <translation>Stellt „Luminanz addieren“ für „Mask Entrauschen Luminance (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenInvers</source>
        <translation>Stellt „Maske invertieren“ für „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskeShow</source>
        <translation>Stellt „Maske anzeigen“ für „Mask Entrauschen Luminance (HD)“ ein, von „0“ bis „100“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Mask Entrauschen Luminance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Wendet den Operator „Mask Schärfen Luminance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Mask Schärfen Luminance (HD)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Mask Schärfen Luminance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Stellt „Details“ für „Mask Schärfen Luminance (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Stellt „Maske glätten“ für „Mask Schärfen Luminance (HD)“ ein, von „0“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Stellt „Luminanz addieren“ für „Mask Schärfen Luminance (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Stellt „Maske invertieren“ für „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Stellt „Maske anzeigen“ für „Mask Schärfen Luminance (HD)“ ein, von „0“ bis „100“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Mask Schärfen Luminance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Wendet den Operator „Entrauschen Farbwolken“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen Farbwolken“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Stellt „Stärke“ für „Entrauschen Farbwolken“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Farbwolken“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Wendet den Operator „Dither (Floyd Steinberg)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Stellt „Intensität“ für „Dither (Floyd Steinberg)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Wendet den Operator „Entrauschen (Banding)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (Banding)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Intensität</source>
        <translation>Stellt „Intensität“ für „Entrauschen (Banding)“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Banding)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Wendet den Operator „Kantenverstärker“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Stellt „Radius“ für „Kantenverstärker“ ein, von „klein“ bis „groß“.</translation>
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
        <translation>Stellt „Makrodetail“ für „Kantenverstärker“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Stellt „Mikrodetail“ für „Kantenverstärker“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Formt die Kurve „Maskierung“ für „Kantenverstärker“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Wendet den Operator „Farbton Kantenverstärker“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Stellt „Radius“ für „Farbton Kantenverstärker“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Stellt „Makrodetail“ für „Farbton Kantenverstärker“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Stellt „Mikrodetail“ für „Farbton Kantenverstärker“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbton Kantenverstärker“.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Wendet den Operator „Schärfen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Wendet den Operator „Schärfen Luminance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen Luminance (HD)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Schärfen Luminance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen Luminance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Wendet den Operator „Entrauschen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Wendet den Operator „Entrauschen (Median)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen (Median)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Median)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Wendet den Operator „Himmel entrauschen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Stellt „Radius“ für „Himmel entrauschen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Stellt „Schärfe“ für „Himmel entrauschen“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Himmelfarbe</source>
        <translation>Wählt die Farbe „Himmelfarbe“ für „Himmel entrauschen“.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Wendet den Operator „Entrauschen (Min-Max)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen (Min-Max)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Min-Max)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Wendet den Operator „Entrauschen (Iterativ)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (Iterativ)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Iterationen</source>
        <translation>Stellt „Iterationen“ für „Entrauschen (Iterativ)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen (Iterativ)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Iterativ)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Wendet den Operator „Entrauschen Luminance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Luminance (HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Luminance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Luminance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Artefakte reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Wendet den Operator „Artefakte reduzieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Stellt „Korrektur“ für „Artefakte reduzieren“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Stellt „Streuung“ für „Artefakte reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation>Stellt „Dither“ für „Artefakte reduzieren“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Wendet den Operator „Bewegungsunschärfe reduzieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Bewegungsunschärfe reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Zieht die Linie „Richtung“ für „Bewegungsunschärfe reduzieren“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Bewegungsunschärfe reduzieren“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Wendet den Operator „Erosion“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Radius</source>
        <translation>Stellt „Radius“ für „Erosion“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Schärfe</source>
        <translation>Stellt „Schärfe“ für „Erosion“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Erosion“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Wendet den Operator „Dilatation“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Radius</source>
        <translation>Stellt „Radius“ für „Dilatation“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Schärfe</source>
        <translation>Stellt „Schärfe“ für „Dilatation“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Dilatation“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Wendet den Operator „Offset“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Stellt „Horizontal“ für „Offset“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Stellt „Vertikal“ für „Offset“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Wendet den Operator „Aufloesen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Stellt „Radius“ für „Aufloesen“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Stellt „Zufall“ für „Aufloesen“ ein.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Stellt „Glättung“ für „Aufloesen“ ein, von „hart“ bis „weich“.</translation>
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
        <translation>Wendet den Operator „Spiegelung links-rechts“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelung Richtung</source>
        <translation>Stellt „Richtung“ ein.</translation>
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
        <translation>Wählt den Punkt „Position“ im Bild.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Wendet den Operator „Spiegelung oben-unten“ auf das Bild an.</translation>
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
        <translation>Wendet den Operator „Horizont ausrichten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Bogenminuten</source>
        <translation>Stellt „Bogenminuten“ für „Horizont ausrichten“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation>Stellt „Zoom“ für „Horizont ausrichten“ ein, von „1:1“ bis „2-fach“.</translation>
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
        <translation>Wählt den Punkt „Zentrum“ für „Horizont ausrichten“ im Bild.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Wendet den Operator „Drehung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Stellt „Winkel“ für „Drehung“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Verdrehung</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Stellt „Twist“ für „Drehung“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Stellt „Zoom“ für „Drehung“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Drehung“ im Bild.</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Wendet den Operator „Motiv verkleinern“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Stellt „Zoom“ für „Motiv verkleinern“ ein, von „halbiert“ bis „1:1“.</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Motiv verkleinern“ im Bild.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Wendet den Operator „Perspektive korrigieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Stellt „Vertikal“ für „Perspektive korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Stellt „Horizontal“ für „Perspektive korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Stellt „Zoom“ für „Perspektive korrigieren“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Perspektive korrigieren“ im Bild.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Wendet den Operator „Magnet“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Stellt „Stärke“ für „Magnet“ ein, von „anziehen“ bis „abstoßen“.</translation>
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
        <translation>Stellt „Größe“ für „Magnet“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Stellt „Zoom“ für „Magnet“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Magnet“ im Bild.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Wendet den Operator „Linsenkorrektur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Stellt „Stärke“ für „Linsenkorrektur“ ein, von „Tonne“ bis „Kissen“.</translation>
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
        <translation>Wählt den Punkt „Position“ für „Linsenkorrektur“ im Bild.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wendet den Operator „Airbag“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Stellt „Verzerrung“ für „Airbag“ ein, von „keine“ bis „hoch“.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Stellt „Zoom“ für „Airbag“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Wählt den Punkt „Position“ für „Airbag“ im Bild.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Wendet den Operator „Verwirbeln“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Stellt „Größe“ für „Verwirbeln“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Stellt „Twist“ für „Verwirbeln“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Stellt „Zoom“ für „Verwirbeln“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Verwirbeln“ im Bild.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Wendet den Operator „Belichtung einstellen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Stellt „Belichtung“ für „Belichtung einstellen“ ein, von „-10 EV“ bis „10 EV“.</translation>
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
        <translation>Stellt „Justieren“ für „Belichtung einstellen“ ein, von „-1 ev“ bis „1 ev“.</translation>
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
        <translation>Wendet den Operator „Normalisieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI Normalisieren Schatten</source>
        <translation>Stellt „Schatten“ für „Normalisieren“ ein, von „dunkel“ bis „hell“.</translation>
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
        <translation>Stellt „Lichter“ für „Normalisieren“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Wendet den Operator „Nebel reduzieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Stellt „Stärke“ für „Nebel reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Wendet den Operator „Spitzlichter wiederherstellen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Stellt „Stärke“ für „Spitzlichter wiederherstellen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Stellt „Glättung“ für „Spitzlichter wiederherstellen“ ein, von „hart“ bis „weich“.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Stellt „Kontrast“ für „Spitzlichter wiederherstellen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Wendet den Operator „Weißkorrektur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißWeiß</source>
        <translation>Stellt „Weiß“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Stellt „Cyan“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Stellt „Magenta“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Stellt „Gelb“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzSchwarz</source>
        <translation>Stellt „Schwarz“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Stellt „Cyan“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Stellt „Magenta“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Stellt „Gelb“ für „Weißkorrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Wendet den Operator „Helligkeitsverlauf“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „Helligkeitsverlauf“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Stellt „Weichheit“ für „Helligkeitsverlauf“ ein, von „hart“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Zieht die Linie „Position“ für „Helligkeitsverlauf“ im Bild.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Wendet den Operator „Weiche Details“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Stellt „Glättung“ für „Weiche Details“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Stellt „Details“ für „Weiche Details“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Weiche Details“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Wendet den Operator „Randlicht-Verteilung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Stellt „Glättung“ für „Randlicht-Verteilung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Stellt „Stärke“ für „Randlicht-Verteilung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Stellt „Links“ für „Randlicht-Verteilung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Stellt „Rechts“ für „Randlicht-Verteilung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Stellt „Oben“ für „Randlicht-Verteilung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Stellt „Unten“ für „Randlicht-Verteilung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Randlicht-Verteilung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Wendet den Operator „Dynamische Helligkeit“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Intensität</source>
        <translation>Stellt „Intensität“ für „Dynamische Helligkeit“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Kompression</source>
        <translation>Stellt „Kompression“ für „Dynamische Helligkeit“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Wendet den Operator „automatischer Schwarz/Weißpunkt“ auf das Bild an.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Wendet den Operator „gewogener Schwarz/Weißpunkt“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Stellt „Spreizung“ für „gewogener Schwarz/Weißpunkt“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Wendet den Operator „Helligkeit Kontrast Gamma“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „Helligkeit Kontrast Gamma“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Kontrast</source>
        <translation>Stellt „Kontrast“ für „Helligkeit Kontrast Gamma“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Gamma</source>
        <translation>Stellt „Gamma Korrektur“ für „Helligkeit Kontrast Gamma“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Helligkeit Kontrast Gamma“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Wendet den Operator „Histogramm Abgleich“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI HistogramEqualize Stärke</source>
        <translation>Stellt „Stärke“ für „Histogramm Abgleich“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Wendet den Operator „Licht/Schatten anpassen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAbschneiden</source>
        <translation>Stellt „Lichter abschneiden“ für „Licht/Schatten anpassen“ ein, von „50%“ bis „100%“.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAbschneiden</source>
        <translation>Stellt „Schatten abschneiden“ für „Licht/Schatten anpassen“ ein, von „0%“ bis „50%“.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAnpassen</source>
        <translation>Stellt „Lichter anpassen“ für „Licht/Schatten anpassen“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAnpassen</source>
        <translation>Stellt „Schatten anpassen“ für „Licht/Schatten anpassen“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Lichttuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Wendet den Operator „Lichttuner“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Radius</source>
        <translation>Stellt „Radius“ für „Lichttuner“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Lichtschärfe</source>
        <translation>Stellt „Lichtschärfe“ für „Lichttuner“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Position</source>
        <translation>Wählt den Punkt „Position“ für „Lichttuner“ im Bild.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Wendet den Operator „manueller Schwarz/Weißpunkt“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Stellt „Schwarzpunkt“ für „manueller Schwarz/Weißpunkt“ ein, von „schwarz“ bis „50%“.</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Stellt „Weißpunkt“ für „manueller Schwarz/Weißpunkt“ ein, von „50%“ bis „weiß“.</translation>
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
        <translation>Wendet den Operator „Percentile justieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Stellt „Schatten“ für „Percentile justieren“ ein, von „0%“ bis „33%“.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ für „Percentile justieren“ ein, von „33%“ bis „67%“.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Stellt „Lichter“ für „Percentile justieren“ ein, von „67%“ bis „100%“.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Wendet den Operator „Vignettierung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Intensität</source>
        <translation>Stellt „Intensität“ für „Vignettierung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Schärfe</source>
        <translation>Stellt „Schärfe“ für „Vignettierung“ ein, von „niedrig“ bis „hoch“.</translation>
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
        <translation>Stellt „Seitenverhältnis“ für „Vignettierung“ ein, von „Kreis“ bis „Motiv“.</translation>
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
        <translation>Wählt den Punkt „Position“ für „Vignettierung“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Vignettierung“.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Wendet den Operator „Gradationskurve“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Formt die Kurve „Gradationskurve“ für „Gradationskurve“.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Gradationskurve (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Wendet den Operator „Gradationskurve (logarithm.)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI LogGradation spline</source>
        <translation>Formt die Kurve „Gradationskurve“ für „Gradationskurve (logarithm.)“.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wendet den Operator „Graustufenumwandlung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Stellt „Rotanteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Stellt „Gelbanteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Stellt „Grünanteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Stellt „Cyananteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Stellt „Blauanteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Stellt „Violettanteil“ für „Graustufenumwandlung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Wendet den Operator „Körnung hinzufügen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Stellt „Körnung“ für „Körnung hinzufügen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Stellt „Glättung“ für „Körnung hinzufügen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Körnung hinzufügen“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Wendet den Operator „Fraktales Korn“ auf das Bild an.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation>Stellt „ISO“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation>Stellt „Zufall“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation>Stellt „Iterationen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation>Formt die Kurve „Maskierung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Wendet den Operator „Analoges Korn“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Stellt „Typ“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>Stellt „ISO“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Stellt „Größe“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Stellt „Zufall“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Formt die Kurve „Maskierung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Wählt die Farbe „Farbton“.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Wendet den Operator „Bleach Bypass“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Stellt „Stärke“ für „Bleach Bypass“ ein, von „aus“ bis „hoch“.</translation>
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
        <translation>Stellt „Entfärbung“ für „Bleach Bypass“ ein, von „farbig“ bis „farblos“.</translation>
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
        <translation>Formt die Kurve „Maskierung“ für „Bleach Bypass“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Schleierblendung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Wendet den Operator „Veiling Glare“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Stellt „Radius“ für „Veiling Glare“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Stellt „Stärke“ für „Veiling Glare“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Veiling Glare“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Lokale Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Wendet den Operator „Local Contour“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Stellt „Radius“ für „Local Contour“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Stellt „Stärke“ für „Local Contour“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Local Contour“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Wendet den Operator „Weicher Kontrast“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Stellt „Glättung“ für „Weicher Kontrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Stellt „Stärke“ für „Weicher Kontrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Weicher Kontrast“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Wendet den Operator „Normalisieren (RGB)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenrot</source>
        <translation>Stellt „Schatten rot“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterrot</source>
        <translation>Stellt „Lichter rot“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattengrün</source>
        <translation>Stellt „Schatten grün“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichtergrün</source>
        <translation>Stellt „Lichter grün“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenblau</source>
        <translation>Stellt „Schatten blau“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterblau</source>
        <translation>Stellt „Lichter blau“ für „Normalisieren (RGB)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Wendet den Operator „Farbdynamik“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Stellt „Dynamik“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Formt die Kurve „Maskierung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatische Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Wendet den Operator „Chromatische Korrektur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation>Stellt „Beugung Grün“ für „Chromatische Korrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation>Stellt „Beugung Blau“ für „Chromatische Korrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation>Stellt „Beugung Rot“ für „Chromatische Korrektur“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation>Stellt „Zoom“ für „Chromatische Korrektur“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Chromatische Korrektur“ im Bild.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Wendet den Operator „Farbton korrigieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Stellt „Farbton“ für „Farbton korrigieren“ ein, von „links drehen“ bis „rechts drehen“.</translation>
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
        <translation>Stellt „Sättigung“ für „Farbton korrigieren“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Stellt „Belichtung“ für „Farbton korrigieren“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Stellt „Toleranz“ für „Farbton korrigieren“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbton korrigieren“.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Chrominanz ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Wendet den Operator „Chrominanz ausgleichen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Stellt „Stärke“ für „Chrominanz ausgleichen“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iteration</source>
        <translation>Stellt „Iterationen“ für „Chrominanz ausgleichen“ ein, von „1“ bis „20“.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Chrominanz ausgleichen“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Wendet den Operator „Farbkanal Gradation“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Formt die Kurve „Rot“ für „Farbkanal Gradation“.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Formt die Kurve „Grün“ für „Farbkanal Gradation“.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Formt die Kurve „Blau“ für „Farbkanal Gradation“.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Farbkanal Gradation (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Wendet den Operator „Farbkanal Gradation (logarithm.)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation>Formt die Kurve „Rot“ für „Farbkanal Gradation (logarithm.)“.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation>Formt die Kurve „Grün“ für „Farbkanal Gradation (logarithm.)“.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation>Formt die Kurve „Blau“ für „Farbkanal Gradation (logarithm.)“.</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>gewogene Farbkanäle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Wendet den Operator „gewogene Farbkanäle“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>Stellt „Spreizung“ für „gewogene Farbkanäle“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>Stellt „Spreizung“ für „gewogene Farbkanäle“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>Stellt „Spreizung“ für „gewogene Farbkanäle“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Wendet den Operator „Farbkanäle mischen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Stellt „Rot-Grün“ für „Farbkanäle mischen“ ein, von „Rot“ bis „Grün“.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Stellt „Rot-Blau“ für „Farbkanäle mischen“ ein, von „Rot“ bis „Blau“.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Stellt „Grün-Blau“ für „Farbkanäle mischen“ ein, von „Grün“ bis „Blau“.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Wendet den Operator „Farbfilter“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Stellt „Farbton“ für „Farbfilter“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation>Stellt „Intensität“ für „Farbfilter“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Stellt „Entfärbung“ für „Farbfilter“ ein, von „farbig“ bis „farblos“.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Wendet den Operator „Originalbild einblenden“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation>Stellt „Intensität“ für „Originalbild einblenden“ ein, von „invers“ bis „hoch“.</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invers</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Originalbild einblenden“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Wendet den Operator „automatischer lokaler Weißabgleich“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Stellt „Radius“ für „automatischer lokaler Weißabgleich“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Stellt „Stärke“ für „automatischer lokaler Weißabgleich“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Wendet den Operator „chromatische Aberrationen korrigieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Stellt „Radius“ für „chromatische Aberrationen korrigieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Stellt „Schärfe“ für „chromatische Aberrationen korrigieren“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Wendet den Operator „Farbkanal Gamma“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Stellt „Gamma Rotanteil“ für „Farbkanal Gamma“ ein, von „geringer“ bis „stärker“.</translation>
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
        <translation>Stellt „Gamma Grünanteil“ für „Farbkanal Gamma“ ein, von „geringer“ bis „stärker“.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Stellt „Gamma Blauanteil“ für „Farbkanal Gamma“ ein, von „geringer“ bis „stärker“.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Wendet den Operator „Farbleuchtkraft“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Stellt „Stärke“ für „Farbleuchtkraft“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Farbleuchtkraft“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Wendet den Operator „Farbton hinzumischen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Stellt „Stärke“ für „Farbton hinzumischen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbton hinzumischen“.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Wendet den Operator „Farbtemperatur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Stellt „Temperatur“ für „Farbtemperatur“ ein, von „kalt“ bis „warm“.</translation>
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
        <translation>Formt die Kurve „Maskierung“ für „Farbtemperatur“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Wendet den Operator „graue Tinte“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Stellt „Bleichung“ für „graue Tinte“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „graue Tinte“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Wendet den Operator „Farbton Sättigung Belichtung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Stellt den Wert ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Stellt „Sättigung“ für „Farbton Sättigung Belichtung“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Stellt „Belichtung“ für „Farbton Sättigung Belichtung“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Farbton Sättigung Belichtung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Wendet den Operator „Farbtöne anpassen“ auf das Bild an.</translation>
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
        <translation>Wendet den Operator „Farbtöne belichten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Stellt den Wert für „Farbtöne belichten“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Wendet den Operator „Licht/Schatten färben“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Lichter</source>
        <translation>Stellt „Lichter färben“ für „Licht/Schatten färben“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Schatten</source>
        <translation>Stellt „Schatten färben“ für „Licht/Schatten färben“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Wendet den Operator „Negativ“ auf das Bild an.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Wendet den Operator „manueller Weißabgleich“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Wählt die Farbe „Farbe“ für „manueller Weißabgleich“.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Wendet den Operator „Farbbalance“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Stellt „Cyan-Rot“ für „Farbbalance“ ein, von „Cyan“ bis „Rot“.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Stellt „Magenta-Grün“ für „Farbbalance“ ein, von „Magenta“ bis „Grün“.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Stellt „Gelb-Blau“ für „Farbbalance“ ein, von „Gelb“ bis „Blau“.</translation>
    </message>
    <message>
        <source>Rizi-Reflektor</source>
        <translation>Rizi-Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Wendet den Operator „Rizi-Reflektor“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Position</source>
        <translation>Wählt den Punkt „Position“ für „Rizi-Reflektor“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Farbe</source>
        <translation>Wählt die Farbe „Farbe“ für „Rizi-Reflektor“.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Wendet den Operator „Sepia Tönung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Sepia Tönung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Sepia Tönung“.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Wendet den Operator „Farbpalette“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Stellt „Rot“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Stellt „Orange“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Stellt „Gelb“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Stellt „Grün“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Stellt „Himmelblau“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Stellt „Königsblau“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Stellt „Lila“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Stellt „Magenta“ für „Farbpalette“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Wendet den Operator „C64 Farben“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Stellt „Raster“ für „C64 Farben“ ein, von „fein“ bis „grob“.</translation>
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
        <translation>Wendet den Operator „Farbverlauf“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Stellt „Breite“ für „Farbverlauf“ ein, von „schmal“ bis „breit“.</translation>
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
        <translation>Stellt „Intensität“ für „Farbverlauf“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Zieht die Linie „Position“ für „Farbverlauf“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbverlauf“.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Wendet den Operator „Color Contrast“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Stellt „Radius“ für „Color Contrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Stellt „Stärke“ für „Color Contrast“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Color Contrast“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Wendet den Operator „Rote Augen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Stellt „Korrektur“ für „Rote Augen“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Wendet den Operator „Polfilter“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Stellt „Details“ für „Polfilter“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Stellt „Lichter“ für „Polfilter“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Stellt „Farbe“ für „Polfilter“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>manueller RGB-Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Wendet den Operator „manueller RGB-Punkt“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Stellt „Dunkelrot“ für „manueller RGB-Punkt“ ein, von „schwarz“ bis „50%“.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Stellt „Hellrot“ für „manueller RGB-Punkt“ ein, von „50%“ bis „Rot“.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Stellt „Dunkelgrün“ für „manueller RGB-Punkt“ ein, von „schwarz“ bis „50%“.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Stellt „Hellgrün“ für „manueller RGB-Punkt“ ein, von „50%“ bis „Grün“.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Stellt „Dunkelblau“ für „manueller RGB-Punkt“ ein, von „schwarz“ bis „50%“.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Stellt „Hellblau“ für „manueller RGB-Punkt“ ein, von „50%“ bis „Blau“.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>horizontale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Wendet den Operator „horizontale Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Stellt „Leuchten“ für „horizontale Weichzeichnung“ ein, von „matt“ bis „leuchtend“.</translation>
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
        <translation>Zieht die Linie „Länge“ für „horizontale Weichzeichnung“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „horizontale Weichzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>vertikale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Wendet den Operator „vertikale Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Stellt „Leuchten“ für „vertikale Weichzeichnung“ ein, von „matt“ bis „leuchtend“.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Zieht die Linie „Länge“ für „vertikale Weichzeichnung“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „vertikale Weichzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Wendet den Operator „Verflüssigen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Stellt „Glättung“ für „Verflüssigen“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Stellt „Länge“ für „Verflüssigen“ ein, von „kurz“ bis „lang“.</translation>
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
        <translation>Stellt „Kohäsion“ für „Verflüssigen“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Wendet den Operator „Kirlian Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Stellt „Glättung“ für „Kirlian Weichzeichnung“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Stellt „Länge“ für „Kirlian Weichzeichnung“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Stellt „Kohäsion“ für „Kirlian Weichzeichnung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Wendet den Operator „Kirlian Leuchten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Stellt „Glättung“ für „Kirlian Leuchten“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Stellt „Länge“ für „Kirlian Leuchten“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Stellt „Leuchten“ für „Kirlian Leuchten“ ein, von „matt“ bis „leuchtend“.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Stellt „Original“ für „Kirlian Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Stellt „Basis“ für „Kirlian Leuchten“ ein, von „hell“ bis „dunkel“.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Stellt „Kohäsion“ für „Kirlian Leuchten“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Stellt „Unruhe“ für „Kirlian Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Kirlian Leuchten“.</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Wendet den Operator „Neon Leuchten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Stellt „Stärke“ für „Neon Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Stellt „Weichheit“ für „Neon Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Stellt „Abdunkeln“ für „Neon Leuchten“ ein, von „hell“ bis „dunkel“.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Neon Leuchten“.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Wendet den Operator „Bildleuchten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Stellt „Radius“ für „Bildleuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Stellt „Stärke“ für „Bildleuchten“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Stellt „Temperatur“ für „Bildleuchten“ ein, von „kalt“ bis „warm“.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Bildleuchten“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Wendet den Operator „kantenerhaltende Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Stellt „Radius“ für „kantenerhaltende Weichzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Stellt „Schärfe“ für „kantenerhaltende Weichzeichnung“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „kantenerhaltende Weichzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Wendet den Operator „Gauss-Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation>Stellt „Radius“ für „Gauss-Weichzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Wendet den Operator „Aura“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Stellt „Radius“ für „Aura“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Stellt „Intensität“ für „Aura“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Stellt „Abdunkeln“ für „Aura“ ein, von „hell“ bis „dunkel“.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Wendet den Operator „Farbkanal Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Stellt „Radius“ für „Farbkanal Weichzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation>Stellt „Rotanteil“ für „Farbkanal Weichzeichnung“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation>Stellt „Grünanteil“ für „Farbkanal Weichzeichnung“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation>Stellt „Blauanteil“ für „Farbkanal Weichzeichnung“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Wendet den Operator „Farbton Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Stellt „Radius“ für „Farbton Weichzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>Stellt „Schärfe“ für „Farbton Weichzeichnung“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbton Weichzeichnung“.</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Kreis-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Wendet den Operator „Kreis-Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Stellt „Länge“ für „Kreis-Weichzeichnung“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Stellt „Winkel“ für „Kreis-Weichzeichnung“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Wendet den Operator „Fokus“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Stellt „Weichzeichnung“ für „Fokus“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Stellt „Radius“ für „Fokus“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Wählt den Punkt „Zentrum“ für „Fokus“ im Bild.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Licht-Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Wendet den Operator „Licht-Bokeh“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Stellt „Typ“ ein, von „idx1“ bis „idx7“.</translation>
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
        <translation>Stellt „Unschärfe“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Stellt „Winkel“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Stellt „Leuchten“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Stellt „Sättigung“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Stellt „Präzision“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Wendet den Operator „Warp“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Stellt „Länge“ für „Warp“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Stellt „Leuchten“ für „Warp“ ein, von „matt“ bis „leuchtend“.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Warp“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Warp“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>gerichtete Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Wendet den Operator „gerichtete Weichzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Stellt „Leuchten“ für „gerichtete Weichzeichnung“ ein, von „matt“ bis „leuchtend“.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Zieht die Linie „Richtung“ für „gerichtete Weichzeichnung“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „gerichtete Weichzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Wendet den Operator „Intensives Leuchten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Stellt „Glättung“ für „Intensives Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Stellt „Leuchten“ für „Intensives Leuchten“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Intensives Leuchten“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Wendet den Operator „Spiegelung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Stellt „Intensität“ für „Spiegelung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Stellt „Winkel“ für „Spiegelung“ ein, von „1:1“ bis „flach“.</translation>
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
        <translation>Stellt „Brechung“ für „Spiegelung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Wählt den Punkt „Horizont“ für „Spiegelung“ im Bild.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Wendet den Operator „Pinselzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Stellt „Pinsel“ für „Pinselzeichnung“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Stellt „Schärfe“ für „Pinselzeichnung“ ein, von „fein“ bis „grob“.</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Wendet den Operator „Tonwerte justieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance deepshadow</source>
        <translation>Stellt „tiefe Schatten“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance shadow</source>
        <translation>Stellt „Schatten“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightshaow</source>
        <translation>Stellt „helle Schatten“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darkmidtone</source>
        <translation>Stellt „dunkle Mitteltöne“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightmidtone</source>
        <translation>Stellt „helle Mitteltöne“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darklight</source>
        <translation>Stellt „dunkle Lichter“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance light</source>
        <translation>Stellt „Lichter“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightlight</source>
        <translation>Stellt „helle Lichter“ für „Tonwerte justieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Wendet den Operator „RGB Transformation (autom.)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „RGB Transformation (autom.)“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Iterationen</source>
        <translation>Stellt „Iterationen“ für „RGB Transformation (autom.)“ ein, von „5“ bis „11“.</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Zentrum belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Wendet den Operator „Zentrum belichten“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Mitte</source>
        <translation>Stellt „Mitte“ für „Zentrum belichten“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Ränder</source>
        <translation>Stellt „Ränder“ für „Zentrum belichten“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Stellt „Aspekt“ für „Zentrum belichten“ ein, von „Kreis“ bis „Motiv“.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Position</source>
        <translation>Wählt den Punkt „Position“ für „Zentrum belichten“ im Bild.</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Wendet den Operator „Farbschema“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Stellt „Typ“ für „Farbschema“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>Stellt „Intensität“ für „Farbschema“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „Farbschema“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Stellt „Kontrast“ für „Farbschema“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>Stellt „Farbe“ für „Farbschema“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>Stellt „Himmelblau“ für „Farbschema“ ein, von „blau“ bis „gefärbt“.</translation>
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
        <translation>Stellt „Hauttöne“ für „Farbschema“ ein, von „Haut“ bis „gefärbt“.</translation>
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
        <translation>Wendet den Operator „Helligkeit ebnen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Stärke</source>
        <translation>Stellt „Stärke“ für „Helligkeit ebnen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Glättung</source>
        <translation>Stellt „Glättung“ für „Helligkeit ebnen“ ein, von „hart“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „Helligkeit ebnen“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Basisfarbe</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Basisfarbe</source>
        <translation>Wählt die Farbe „Basisfarbe“ für „Helligkeit ebnen“.</translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Lichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Wendet den Operator „Lichter wiederherstellen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Iteration</source>
        <translation>Stellt „Iteration“ für „Lichter wiederherstellen“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Stärke</source>
        <translation>Stellt „Stärke“ für „Lichter wiederherstellen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Farbe</source>
        <translation>Stellt „Farbe“ für „Lichter wiederherstellen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Wendet den Operator „Luminanz Kontrast“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Stellt „Stärke“ für „Luminanz Kontrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Stellt „Details“ für „Luminanz Kontrast“ ein, von „fein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Stellt „Helligkeit“ für „Luminanz Kontrast“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Luminanz Kontrast“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastellfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Wendet den Operator „Pastellfarben“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation>Stellt „Stärke“ für „Pastellfarben“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detailtiefe</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation>Stellt „Detailtiefe“ für „Pastellfarben“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detailgröße</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation>Stellt „Detailgröße“ für „Pastellfarben“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB-Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Wendet den Operator „RGB Transformation“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktR</source>
        <translation>Stellt „Schwarzpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaR</source>
        <translation>Stellt „Gamma“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktR</source>
        <translation>Stellt „Weißpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktG</source>
        <translation>Stellt „Schwarzpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaG</source>
        <translation>Stellt „Gamma“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktG</source>
        <translation>Stellt „Weißpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktB</source>
        <translation>Stellt „Schwarzpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaB</source>
        <translation>Stellt „Gamma“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktB</source>
        <translation>Stellt „Weißpunkt“ für „RGB Transformation“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Wendet den Operator „Farbkanal Sigmoid“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotwert</source>
        <translation>Stellt „Rotwert“ für „Farbkanal Sigmoid“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotstärke</source>
        <translation>Stellt „Spreizung“ für „Farbkanal Sigmoid“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünwert</source>
        <translation>Stellt „Grünwert“ für „Farbkanal Sigmoid“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünstärke</source>
        <translation>Stellt „Spreizung“ für „Farbkanal Sigmoid“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blauwert</source>
        <translation>Stellt „Blauwert“ für „Farbkanal Sigmoid“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blaustärke</source>
        <translation>Stellt „Spreizung“ für „Farbkanal Sigmoid“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Wendet den Operator „Farbdynamik (Smart)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Farbwert kalibrieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Wendet den Operator „Farbwert kalibrieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Rot</source>
        <translation>Stellt „Rot“ für „Farbwert kalibrieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Grün</source>
        <translation>Stellt „Grün“ für „Farbwert kalibrieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Blau</source>
        <translation>Stellt „Blau“ für „Farbwert kalibrieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Luminanz</source>
        <translation>Stellt „Luminanz“ für „Farbwert kalibrieren“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Glättung</source>
        <translation>Stellt „Glättung“ für „Farbwert kalibrieren“ ein, von „hart“ bis „weich“.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Anzeige</source>
        <translation>Stellt „Anzeige“ für „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Farbwert kalibrieren“.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Wendet den Operator „Entrauschen (Farbe)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (Farbe)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>Stellt „Intensität“ für „Entrauschen (Farbe)“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Farbe)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Wendet den Operator „Entrauschen (Flächen glätten)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (Flächen glätten)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>Stellt „Intensität“ für „Entrauschen (Flächen glätten)“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Flächen glätten)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Wendet den Operator „Entrauschen (Gap Fill)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Grenzwert</source>
        <translation>Stellt „Grenzwert“ für „Entrauschen (Gap Fill)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Iterationen</source>
        <translation>Stellt „Iterationen“ für „Entrauschen (Gap Fill)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Glätten</source>
        <translation>Stellt „Glätten“ für „Entrauschen (Gap Fill)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Gap Fill)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Entrauschen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Wendet den Operator „Entrauschen Chrominance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Chrominance (HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Chrominance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Chrominance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Entrauschen Luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Wendet den Operator „Entrauschen Luminance (HD iter)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Luminance (HD iter)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Luminance (HD iter)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Iterationen</source>
        <translation>Stellt „Iterationen“ für „Entrauschen Luminance (HD iter)“ ein, von „1“ bis „200“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Luminance (HD iter)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Entrauschen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Wendet den Operator „Entrauschen Luminance (U2HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Luminance (U2HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Luminance (U2HD)“ ein, von „1“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Luminance (U2HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Wendet den Operator „Entrauschen Luminance (UHD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Luminance (UHD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Luminance (UHD)“ ein, von „11“ bis „20“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Luminance (UHD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Wendet den Operator „Details restaurieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Radius</source>
        <translation>Stellt „Radius“ für „Details restaurieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Intensität</source>
        <translation>Stellt „Intensität“ für „Details restaurieren“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Details restaurieren“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Entrauschen Chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Wendet den Operator „Entrauschen Chrominance (U2HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Chrominance (U2HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Chrominance (U2HD)“ ein, von „1“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Chrominance (U2HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Entrauschen Chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Wendet den Operator „Entrauschen Chrominance (UHD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen Chrominance (UHD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen Chrominance (UHD)“ ein, von „11“ bis „20“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen Chrominance (UHD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Entrauschen (Varianz)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Wendet den Operator „Entrauschen (Varianz)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (Varianz)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Schärfe</source>
        <translation>Stellt „Schärfe“ für „Entrauschen (Varianz)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (Varianz)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Wendet den Operator „Doppler“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Stellt „Qualität“ für „Doppler“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Stellt „Schärfe“ für „Doppler“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Doppler“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Wendet den Operator „Schärfen HD Gradient“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Stellt „Radius“ für „Schärfen HD Gradient“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Stellt „Konturen“ für „Schärfen HD Gradient“ ein, von „wenige“ bis „viele“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen HD Gradient“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Schärfen HD Gradient“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen HD Gradient“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>adaptive Bildschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Wendet den Operator „adaptive Bildschärfe“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Stellt „Radius“ für „adaptive Bildschärfe“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „adaptive Bildschärfe“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Stellt „Glättung“ für „adaptive Bildschärfe“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Stellt „Artefakte“ für „adaptive Bildschärfe“ ein, von „stark“ bis „schwach“.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Stellt „Rauschreduktion“ für „adaptive Bildschärfe“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Stellt „Farbkorrektur“ für „adaptive Bildschärfe“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Wendet den Operator „Entrauschen (soften)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Stellt „Radius“ für „Entrauschen (soften)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Stellt „Konturen“ für „Entrauschen (soften)“ ein, von „wenige“ bis „viele“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Stellt „Stärke“ für „Entrauschen (soften)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Stellt „Qualität“ für „Entrauschen (soften)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Entrauschen (soften)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Wendet den Operator „Schärfen Chrominance (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen Chrominance (HD)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Schärfen Chrominance (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen Chrominance (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Verwacklungen reduzieren (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Wendet den Operator „Verwacklungen reduzieren (Farbe)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Stellt „Verwacklung“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Stellt „Typ“ ein, von „Lum.“ bis „Gradient“.</translation>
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
        <translation>Stellt „Stärke“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Stellt „Feinheit“ ein, von „normal“ bis „fein“.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Stellt „Qualität“ ein, von „normal“ bis „max“.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Stellt „Artefakte“ ein, von „stark“ bis „schwach“.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Stellt „Rauschreduktion“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Wendet den Operator „Verwacklungen reduzieren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Mask Entrauschen Artifacts (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Wendet den Operator „Mask Entrauschen Artifacts (HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Schärfe</source>
        <translation>Stellt „Schärfe“ für „Mask Entrauschen Artifacts (HD)“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Qualität</source>
        <translation>Stellt „Qualität“ für „Mask Entrauschen Artifacts (HD)“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenstärke</source>
        <translation>Stellt „Artefakte“ für „Mask Entrauschen Artifacts (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenglättung</source>
        <translation>Stellt „Maske glätten“ für „Mask Entrauschen Artifacts (HD)“ ein, von „0“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenHelligkeit</source>
        <translation>Stellt „Luminanz addieren“ für „Mask Entrauschen Artifacts (HD)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenInvers</source>
        <translation>Stellt „Maske invertieren“ für „Mask Entrauschen Artifacts (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskeShow</source>
        <translation>Stellt „Maske anzeigen“ für „Mask Entrauschen Artifacts (HD)“ ein, von „0“ bis „100“.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Mask Entrauschen Artifacts (HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Schärfen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Wendet den Operator „Schärfen Luminance (U2HD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen Luminance (U2HD)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Schärfen Luminance (U2HD)“ ein, von „1“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen Luminance (U2HD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Wendet den Operator „Schärfen Luminance (UHD)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Stellt „Stärke“ für „Schärfen Luminance (UHD)“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Stellt „Qualität“ für „Schärfen Luminance (UHD)“ ein, von „11“ bis „20“.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schärfen Luminance (UHD)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Wendet den Operator „Analoges Korn (HSL)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Wendet den Operator „Analoges Korn (HSV)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>künstlerischer Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Wendet den Operator „künstlerischer Kantenverstärker“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Radius</source>
        <translation>Stellt „Radius“ für „künstlerischer Kantenverstärker“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Detail</source>
        <translation>Stellt „Detail“ für „künstlerischer Kantenverstärker“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Wendet den Operator „Bokeh“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Wendet den Operator „Fraktales Korn (HSL)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Wendet den Operator „Fraktales Korn (HSV)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Wendet den Operator „Weiche Kontur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Stellt „Glättung“ für „Weiche Kontur“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Stellt „Stärke“ für „Weiche Kontur“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Weiche Kontur“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Wendet den Operator „Tilt Shift“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Stellt „Radius“ für „Tilt Shift“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Stellt „Breite“ für „Tilt Shift“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation>Stellt „Farbe“ für „Tilt Shift“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Zieht die Linie „Schärfegrenze“ für „Tilt Shift“ im Bild.</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatische Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Wendet den Operator „Chromatische Verschiebung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Stellt „Beugung“ für „Chromatische Verschiebung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Stellt „Rot“ für „Chromatische Verschiebung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Stellt „Grün“ für „Chromatische Verschiebung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Stellt „Blau“ für „Chromatische Verschiebung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Wählt den Punkt „Position“ für „Chromatische Verschiebung“ im Bild.</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glasscheibe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Wendet den Operator „Glasscheibe“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Stellt „Struktur“ für „Glasscheibe“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Stellt „Brechung“ für „Glasscheibe“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Glasscheibe“ im Bild.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Wendet den Operator „Maske - Verlauf“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>Stellt „Ausdehnung“ für „Maske - Verlauf“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Zieht die Linie „Position“ für „Maske - Verlauf“ im Bild.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Wendet den Operator „Maske - organisches Grün“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MA Organisches Grün</source>
        <translation>Stellt „Organisches Grün“ für „Maske - organisches Grün“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Wendet den Operator „Maske - Hauttöne schützen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Wendet den Operator „Maske - Himmelsfarben“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben</source>
        <translation>Stellt „Himmelsfarben“ für „Maske - Himmelsfarben“ ein, von „wenige“ bis „viele“.</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Wählt den Punkt „Horizont“ für „Maske - Himmelsfarben“ im Bild.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Wendet den Operator „Maske - Vignette“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Stellt „Radius“ für „Maske - Vignette“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Wählt den Punkt „Position“ für „Maske - Vignette“ im Bild.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Wendet den Operator „Scheren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation>Stellt „Horizontal“ für „Scheren“ ein.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation>Stellt „Vertikal“ für „Scheren“ ein.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation>Stellt „Zoom“ für „Scheren“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Scheren“ im Bild.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Wendet den Operator „Streckung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Horizontal</source>
        <translation>Stellt „Horizontal“ für „Streckung“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Vertikal</source>
        <translation>Stellt „Vertikal“ für „Streckung“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zoom</source>
        <translation>Stellt „Zoom“ für „Streckung“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Streckung“ im Bild.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Wendet den Operator „Trapez entzerren“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Stellt „Trapez“ für „Trapez entzerren“ ein, von „oben“ bis „unten“.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Stellt „Trapez“ für „Trapez entzerren“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Stellt „Strecken“ für „Trapez entzerren“ ein, von „oben“ bis „unten“.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Stellt „Strecken“ für „Trapez entzerren“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wellenverzerrung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Wendet den Operator „Wave Distort“ auf das Bild an.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal Frequenz</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>Stellt „horizontal Frequenz“ für „Wave Distort“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikal Frequenz</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>Stellt „vertikal Frequenz“ für „Wave Distort“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>Stellt „horizontal Amplitude“ für „Wave Distort“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikal Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>Stellt „vertikal Amplitude“ für „Wave Distort“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Stellt „Zoom“ für „Wave Distort“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflektion</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Formt die Kurve „Wellenreflektion“ für „Wave Distort“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Wendet den Operator „Alterung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Wendet den Operator „Luftblasen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Pinselstriche (Aquarell)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Wendet den Operator „Pinselstriche (Aquarell)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Schwarz-Weiß</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Wendet den Operator „Schwarz-Weiß“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Wendet den Operator „Rahmen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble-Tea</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Wendet den Operator „Bubble-Tea“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Wendet den Operator „Kreidezeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Wendet den Operator „Buntstiftzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Wendet den Operator „Solarize“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Wendet den Operator „Comic-Stil“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Wendet den Operator „Würfel“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Wendet den Operator „Flaggen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rizi Mosaik</source>
        <translation>Rizi Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRiziMosaik</source>
        <translation>Wendet den Operator „Rizi Mosaik“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Wendet den Operator „Halftone“ auf das Bild an.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Stellt „Größe“ für „Halftone“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>Stellt „Intensität“ für „Halftone“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Sharpness</source>
        <translation>Stellt „Schärfe“ für „Halftone“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Wendet den Operator „Schraffur“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motive (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Wendet den Operator „Motive (Halloween)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Wendet den Operator „Sin City Invers“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Wendet den Operator „Kaleidoskop“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Wendet den Operator „Lichtzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Wendet den Operator „Mandelbrot“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motive (Fußball)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Wendet den Operator „Motive (Fußball)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Wendet den Operator „Barock Gemälde“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Wendet den Operator „Gemälde“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Wendet den Operator „Ornament“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Wendet den Operator „Pinselstriche“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Wendet den Operator „Bleistiftzeichnung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Wendet den Operator „Folie“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstrakte Malerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Wendet den Operator „Abstrakte Malerei“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Wendet den Operator „Polygonize“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Wendet den Operator „Pop-Art“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Wendet den Operator „Posterize“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelisch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Wendet den Operator „Psychedelic“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Wendet den Operator „Sin City“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Wendet den Operator „Seifenblasen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Wendet den Operator „Weiches Relief“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Fotostil: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Wendet den Operator „Fotostil: Buttercream“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Fotostil: Cross-Entwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Wendet den Operator „Fotostil: Cross-Entwicklung“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Virivo</source>
        <translation>Fotostil: Virivo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVirivo</source>
        <translation>Wendet den Operator „Fotostil: Virivo“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Fotostil: High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Wendet den Operator „Fotostil: High-Key“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Fotostil: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Wendet den Operator „Fotostil: Holga“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Fotostil: Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Wendet den Operator „Fotostil: Indian Summer“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Fotostil: Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Wendet den Operator „Fotostil: Infrarot“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Fotostil: Lith-Print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Wendet den Operator „Fotostil: Lith-Print“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Fotostil: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Wendet den Operator „Fotostil: Lomo“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Fotostil: Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Wendet den Operator „Fotostil: Low-Key“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Fotostil: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Wendet den Operator „Fotostil: Orton“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rizi Themen-Mosaik</source>
        <translation>Rizi Themen-Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Wendet den Operator „Rizi Themen-Mosaik“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Wendet den Operator „Unter Wasser“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wachsbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wendet den Operator „Wachsbild“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Belichtungsfehler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Wendet den Operator „Belichtungsfehler“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Wendet den Operator „Feuer“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Wendet den Operator „Blitz“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Wendet den Operator „Linsenreflexion“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Wendet den Operator „Lichtschein“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Lichtrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Wendet den Operator „Lichtrahmen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Lichtfenster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Wendet den Operator „Lichtfenster“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Wendet den Operator „Mond“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Wendet den Operator „Polarlicht“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Wendet den Operator „Regen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Wendet den Operator „Regenbogen“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Wendet den Operator „Rauch“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Wendet den Operator „Schnee“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Wendet den Operator „Sternenhimmel“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Struktur (Stoffe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Wendet den Operator „Struktur (Stoffe)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Struktur (Risse)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Wendet den Operator „Struktur (Risse)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Struktur (Doppelbelichtung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Wendet den Operator „Struktur (Doppelbelichtung)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Struktur (Staub)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Wendet den Operator „Struktur (Staub)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Struktur (Filmrahmen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Wendet den Operator „Struktur (Filmrahmen)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Struktur (Feuerwerk)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Wendet den Operator „Struktur (Feuerwerk)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Struktur (Glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Wendet den Operator „Struktur (Glow)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Struktur (Laser)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Wendet den Operator „Struktur (Laser)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Struktur (Licht)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Wendet den Operator „Struktur (Licht)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Struktur (Leinen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Wendet den Operator „Struktur (Leinen)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Struktur (Metalle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Wendet den Operator „Struktur (Metalle)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Struktur (Papier)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Wendet den Operator „Struktur (Papier)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Struktur (Projektion)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Wendet den Operator „Struktur (Projektion)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Struktur (Puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Wendet den Operator „Struktur (Puzzle)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Struktur (Spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Wendet den Operator „Struktur (Spot)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Struktur (Stein)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Wendet den Operator „Struktur (Stein)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Struktur (Tonung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Wendet den Operator „Struktur (Tonung)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Struktur (Vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Wendet den Operator „Struktur (Vignette)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Struktur (Wellen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Wendet den Operator „Struktur (Wellen)“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Wendet den Operator „Nebel“ auf das Bild an.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Alter</source>
        <translation>Stellt „Alter“ für „Alterung“ ein, von „original“ bis „alt“.</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Variation</source>
        <translation>Stellt „Variation“ für „Alterung“ ein.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbton</source>
        <translation>Wählt die Farbe „Farbton“.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Stellt „Dichte“ für „Luftblasen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Stellt „Größe“ für „Luftblasen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensität</source>
        <translation>Stellt „Intensität“ für „Luftblasen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Emitter</source>
        <translation>Stellt „Emitter“ für „Luftblasen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Wählt den Punkt „Position“ für „Luftblasen“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Typ</source>
        <translation>Stellt „Typ“ für „Pinselstriche (Aquarell)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Schichten</source>
        <translation>Stellt „Schichten“ für „Pinselstriche (Aquarell)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Deckkraft</source>
        <translation>Stellt „Deckkraft“ für „Pinselstriche (Aquarell)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Detail</source>
        <translation>Stellt „Detail“ für „Pinselstriche (Aquarell)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Feinheit</source>
        <translation>Stellt „Feinheit“ für „Pinselstriche (Aquarell)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Soften</source>
        <translation>Stellt „Glätten“ für „Pinselstriche (Aquarell)“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Zufall</source>
        <translation>Stellt „Zufall“ für „Pinselstriche (Aquarell)“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Stellt „Radius“ für „Schwarz-Weiß“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Stellt „Weißpunkt“ für „Schwarz-Weiß“ ein, von „schwarz“ bis „weiß“.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Schwarz-Weiß“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Stellt „Rundung“ für „Rahmen“ ein, von „eckig“ bis „rund“.</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>eckig</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Stellt „Breite“ für „Rahmen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Wählt die Farbe „Randfarbe“ für „Rahmen“.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Stellt „Raster“ für „Bubble-Tea“ ein, von „fein“ bis „grob“.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Stellt „Struktur“ für „Bubble-Tea“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Bubble-Tea“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Stellt „Typ“ für „Kreidezeichnung“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Stellt „Details“ für „Kreidezeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Stellt „Feinheit“ für „Kreidezeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Stellt „Bleichen“ für „Kreidezeichnung“ ein, von „farbig“ bis „weiß“.</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Stellt „Blenden“ für „Kreidezeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Wählt die Farbe „Farbton“ für „Kreidezeichnung“.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Linienstärke</source>
        <translation>Stellt „Linienstärke“ für „Buntstiftzeichnung“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Linienhärte</source>
        <translation>Stellt „Linienhärte“ für „Buntstiftzeichnung“ ein, von „weich“ bis „hart“.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Buntstiftzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Stellt „Stärke“ für „Solarize“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Stellt „Radius“ für „Comic-Stil“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Stellt „Linienstärke“ für „Comic-Stil“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisierung</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarisierung</source>
        <translation>Stellt „Solarisierung“ für „Comic-Stil“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Abstufungen</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Stellt „Abstufungen“ für „Comic-Stil“ ein, von „wenige“ bis „alle“.</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>tooltip AR Comic Farbe</source>
        <translation>Wählt die Farbe „Farbe“ für „Comic-Stil“.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Größe</source>
        <translation>Stellt „Größe“ für „Würfel“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Stellt „Transparenz“ für „Würfel“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Stellt „Rand“ für „Würfel“ ein, von „aus“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Würfel“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation>Stellt „Typ“ für „Flaggen“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensity</source>
        <translation>Stellt „Intensität“ für „Flaggen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Feinheit</source>
        <translation>Stellt „Feinheit“ für „Rizi Mosaik“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Ausschnitte</source>
        <translation>Stellt „Ausschnitte“ für „Rizi Mosaik“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Tonung</source>
        <translation>Stellt „Tonung“ für „Rizi Mosaik“ ein, von „original“ bis „farbig“.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Stellt „Dichte“ für „Schraffur“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Stellt „Länge“ für „Schraffur“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Stellt „Richtung“ für „Schraffur“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Stellt „Intensität“ für „Schraffur“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Typ</source>
        <translation>Stellt „Typ“ für „Motive (Halloween)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Intensity</source>
        <translation>Stellt „Intensität“ für „Motive (Halloween)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Formt die Kurve „Gradationskurve“ für „Sin City Invers“.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Sin City Invers“.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Stellt „Ecken“ für „Kaleidoskop“ ein, von „3“ bis „16“.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Stellt „Twist“ für „Kaleidoskop“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Stellt „Zoom“ für „Kaleidoskop“ ein, von „1:1“ bis „2-fach“.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Stellt „Kontrast“ für „Kaleidoskop“ ein, von „normal“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ für „Kaleidoskop“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Stellt „Intensität“ für „Lichtzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Stellt „Kontrast“ für „Lichtzeichnung“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Stellt „Sättigung“ für „Lichtzeichnung“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Stellt „Glätten“ für „Lichtzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Stellt „Blenden“ für „Lichtzeichnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iteration</source>
        <translation>Stellt „Iterationen“ für „Mandelbrot“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Stellt „Zoom“ für „Mandelbrot“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>FarbOffset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Stellt „FarbOffset“ für „Mandelbrot“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Wählt den Punkt „Position“ für „Mandelbrot“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Mandelbrot“.</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation>Stellt „Typ“ für „Motive (Fußball)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensity</source>
        <translation>Stellt „Intensität“ für „Motive (Fußball)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Stellt „Relief“ für „Barock Gemälde“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Stellt „Pinsel“ für „Barock Gemälde“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Stellt „Schärfe“ für „Barock Gemälde“ ein, von „fein“ bis „grob“.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Barock Gemälde“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Stellt „Radius“ für „Gemälde“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Stellt „Länge“ für „Ornament“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Stellt „Radius“ für „Ornament“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Stellt „Ausdehnung“ für „Ornament“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Stellt „Strahlen“ für „Ornament“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluktuation</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Stellt „Fluktuation“ für „Ornament“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Anziehung</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Stellt „Anziehung“ für „Ornament“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Stellt „Zufall“ für „Ornament“ ein.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Wählt die Farbe „Farbe“ für „Ornament“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Stellt „Typ“ für „Pinselstriche“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Schichten</source>
        <translation>Stellt „Schichten“ für „Pinselstriche“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Stellt „Größe“ für „Pinselstriche“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Stellt „Deckkraft“ für „Pinselstriche“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Stellt „Zufall“ für „Pinselstriche“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Stellt „Relief“ für „Pinselstriche“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Wählt den Punkt „Position“ für „Pinselstriche“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Stellt „Linienstärke“ für „Bleistiftzeichnung“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Stellt „Linienhärte“ für „Bleistiftzeichnung“ ein, von „weich“ bis „hart“.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Bleistiftzeichnung“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Stellt „Details“ für „Folie“ ein, von „fein“ bis „grob“.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Stellt „Transparenz“ für „Folie“ ein, von „solide“ bis „Folie“.</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Position</source>
        <translation>Wählt den Punkt „Position“ für „Folie“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Stellt „Pinsel“ für „Abstrakte Malerei“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Stellt „Glättung“ für „Abstrakte Malerei“ ein, von „hart“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Stellt „Radius“ für „Polygonize“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Stellt „Feinheit“ für „Polygonize“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Stellt „Relief“ für „Polygonize“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Stellt „Ecken“ für „Polygonize“ ein, von „3“ bis „4“.</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Umranden</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Stellt „Umranden“ für „Polygonize“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Stellt „Struktur“ für „Polygonize“ ein, von „gering“ bis „stark“.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Stellt „Auflösen“ für „Polygonize“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Wählt die Farbe „Randfarbe“ für „Polygonize“.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Stellt „Anzahl“ für „Pop-Art“ ein, von „1“ bis „10“.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Stellt „Farbton“ für „Pop-Art“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Stellt „Sättigung“ für „Pop-Art“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Farbabstand</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Stellt „Farbabstand“ für „Pop-Art“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Stellt „Abstufungen“ für „Pop-Art“ ein, von „wenige“ bis „alle“.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Stellt „Abstufungen“ für „Posterize“ ein, von „wenige“ bis „alle“.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Stellt „Farbton“ für „Psychedelic“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Stellt „Sättigung“ für „Psychedelic“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Stellt „Farbabstand“ für „Psychedelic“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Psychedelic“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Formt die Kurve „Gradationskurve“ für „Sin City“.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Sin City“.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Stellt „Dichte“ für „Seifenblasen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Stellt „Größe“ für „Seifenblasen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensität</source>
        <translation>Stellt „Intensität“ für „Seifenblasen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Emitter</source>
        <translation>Stellt „Emitter“ für „Seifenblasen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Wählt den Punkt „Position“ für „Seifenblasen“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Stellt „Radius“ für „Weiches Relief“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Stellt „Schärfe“ für „Weiches Relief“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Stellt „Glättung“ für „Weiches Relief“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Farbtonung</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Stellt „Farbtonung“ für „Weiches Relief“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Weiches Relief“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Weiches Relief“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Intensität</source>
        <translation>Stellt „Intensität“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Helligkeit</source>
        <translation>Stellt „Helligkeit“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Körnung</source>
        <translation>Stellt „Körnung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Rot</source>
        <translation>Stellt „Rot“ für „Fotostil: Cross-Entwicklung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Grün</source>
        <translation>Stellt „Grün“ für „Fotostil: Cross-Entwicklung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Blau</source>
        <translation>Stellt „Blau“ für „Fotostil: Cross-Entwicklung“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Vignette</source>
        <translation>Stellt „Vignette“ für „Fotostil: Cross-Entwicklung“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Detail</source>
        <translation>Stellt „Detail“ für „Fotostil: Virivo“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbe</source>
        <translation>Stellt „Farbe“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Details</source>
        <translation>Stellt „Details“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Glättung</source>
        <translation>Stellt „Glättung“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Bleichen</source>
        <translation>Stellt „Bleichen“ für „Fotostil: High-Key“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Zentrum</source>
        <translation>Wählt den Punkt „Zentrum“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Sättigung</source>
        <translation>Stellt „Sättigung“ für „Fotostil: Indian Summer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Leuchten</source>
        <translation>Stellt „Leuchten“ für „Fotostil: Indian Summer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Typ</source>
        <translation>Stellt „Typ“ für „Rizi Themen-Mosaik“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Feinheit</source>
        <translation>Stellt „Feinheit“ für „Rizi Themen-Mosaik“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Tonung</source>
        <translation>Stellt „Tonung“ für „Rizi Themen-Mosaik“ ein, von „original“ bis „farbig“.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Stellt „Wassertiefe“ für „Unter Wasser“ ein, von „0m“ bis „50m“.</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50m</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Stellt „Radius“ für „Wachsbild“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Stellt „Schärfe“ für „Wachsbild“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Position</source>
        <translation>Wählt den Punkt „Position“ für „Wachsbild“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Typ</source>
        <translation>Stellt „Typ“ für „Belichtungsfehler“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Größe</source>
        <translation>Stellt „Größe“ für „Belichtungsfehler“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Winkel</source>
        <translation>Stellt „Winkel“ für „Belichtungsfehler“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Intensität</source>
        <translation>Stellt „Intensität“ für „Belichtungsfehler“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Aura</source>
        <translation>Stellt „Aura“ für „Belichtungsfehler“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Farbton</source>
        <translation>Stellt „Farbton“ für „Belichtungsfehler“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Sättigung</source>
        <translation>Stellt „Sättigung“ für „Belichtungsfehler“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Belichtungsfehler“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Stellt „Flammen“ für „Feuer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation>Stellt „Länge“ für „Feuer“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Hitze</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Stellt „Hitze“ für „Feuer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Stellt „Aura“ für „Feuer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Stellt „Wind“ für „Feuer“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Stellt „Kohäsion“ für „Feuer“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation>Stellt „LEER“ für „Feuer“ ein.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Feuer“.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Breite</source>
        <translation>Stellt „Breite“ für „Blitz“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>tooltip AR Flash Energie</source>
        <translation>Stellt „Energie“ für „Blitz“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>tooltip AR Flash Teilung</source>
        <translation>Stellt „Teilung“ für „Blitz“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Aura</source>
        <translation>Stellt „Aura“ für „Blitz“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Dynamik</source>
        <translation>Stellt „Dynamik“ für „Blitz“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Variation</source>
        <translation>Stellt „Variation“ für „Blitz“ ein.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Position</source>
        <translation>Zieht die Linie „Position“ für „Blitz“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Blitz“.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Stellt „Intensität“ für „Linsenreflexion“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Stellt „Größe“ für „Linsenreflexion“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Stellt „Form“ für „Linsenreflexion“ ein, von „Raute“ bis „Rechteck“.</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Strahlen</source>
        <translation>Stellt „Strahlen“ für „Linsenreflexion“ ein, von „wenige“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Stärke</source>
        <translation>Stellt „Stärke“ für „Linsenreflexion“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Linsenreflexion“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Linsenreflexion“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Intensität</source>
        <translation>Stellt „Intensität“ für „Lichtschein“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Größe</source>
        <translation>Stellt „Größe“ für „Lichtschein“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Form</source>
        <translation>Stellt „Form“ für „Lichtschein“ ein, von „Raute“ bis „Rechteck“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Strahlen</source>
        <translation>Stellt „Strahlen“ für „Lichtschein“ ein, von „wenige“ bis „50“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Stärke</source>
        <translation>Stellt „Stärke“ für „Lichtschein“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Lichtschein“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Lichtschein“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Typ</source>
        <translation>Stellt „Typ“ für „Lichtrahmen“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Größe</source>
        <translation>Stellt „Größe“ für „Lichtrahmen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Winkel</source>
        <translation>Stellt „Winkel“ für „Lichtrahmen“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Intensität</source>
        <translation>Stellt „Intensität“ für „Lichtrahmen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Aura</source>
        <translation>Stellt „Aura“ für „Lichtrahmen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Farbton</source>
        <translation>Stellt „Farbton“ für „Lichtrahmen“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Sättigung</source>
        <translation>Stellt „Sättigung“ für „Lichtrahmen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Lichtrahmen“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Typ</source>
        <translation>Stellt „Typ“ für „Lichtfenster“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Größe</source>
        <translation>Stellt „Größe“ für „Lichtfenster“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Winkel</source>
        <translation>Stellt „Winkel“ für „Lichtfenster“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Intensität</source>
        <translation>Stellt „Intensität“ für „Lichtfenster“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Aura</source>
        <translation>Stellt „Aura“ für „Lichtfenster“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Lichtfenster“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Stellt „Größe“ für „Mond“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Stellt „Phase“ für „Mond“ ein, von „zunehmend“ bis „Neumond“.</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>zunehmend</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Stellt „Intensität“ für „Mond“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Stellt „Farbe“ für „Mond“ ein, von „Weiß“ bis „Rot“.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Leuchten</source>
        <translation>Stellt „Leuchten“ für „Mond“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Wählt den Punkt „Position“ für „Mond“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Stellt „Intensität“ für „Polarlicht“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Stellt „Höhe“ für „Polarlicht“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Stellt „Fluktuation“ für „Polarlicht“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Stellt „Variante“ für „Polarlicht“ ein, von „0“ bis „100“.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Zieht die Linie „Position“ für „Polarlicht“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Polarlicht“.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Stellt „Dichte“ für „Regen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Stellt „Länge“ für „Regen“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Stellt „Richtung“ für „Regen“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Stellt „Transparenz“ für „Regen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Stellt „Intensität“ für „Regenbogen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Stellt „Radius“ für „Regenbogen“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Stellt „Breite“ für „Regenbogen“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Bogen links</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen BogenLinks</source>
        <translation>Stellt „Bogen links“ für „Regenbogen“ ein, von „lang“ bis „kurz“.</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Bogen rechts</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen BogenRechts</source>
        <translation>Stellt „Bogen rechts“ für „Regenbogen“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Wählt den Punkt „Position“ für „Regenbogen“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Stellt „Glättung“ für „Rauch“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation>Stellt „LEER“ für „Rauch“ ein.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Stellt „Dichte“ für „Rauch“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Stellt „Wind“ für „Rauch“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Stellt „Kohäsion“ für „Rauch“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Stellt „Wirbel“ für „Rauch“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Stellt „Variation“ für „Rauch“ ein.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Rauch“.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Stellt „Dichte“ für „Schnee“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Stellt „Größe“ für „Schnee“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensität</source>
        <translation>Stellt „Intensität“ für „Schnee“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Stellt „Dichte“ für „Sternenhimmel“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Stellt „Größe“ für „Sternenhimmel“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Himmelschärfe</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Stellt „Himmelschärfe“ für „Sternenhimmel“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Wählt den Punkt „Horizont“ für „Sternenhimmel“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelfarbe</source>
        <translation>Wählt die Farbe „Himmelfarbe“ für „Sternenhimmel“.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Stoffe)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Stoffe)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Prägung</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Stoffe)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Stoffe)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Risse)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Risse)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Risse)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Risse)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Double Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Doppelbelichtung)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Double Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Doppelbelichtung)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Double Kontrast</source>
        <translation>Stellt „Kontrast“ für „Struktur (Doppelbelichtung)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Double Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Doppelbelichtung)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Double Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Doppelbelichtung)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Double Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Struktur (Doppelbelichtung)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Staub)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Dichte</source>
        <translation>Stellt „Dichte“ für „Struktur (Staub)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Größe</source>
        <translation>Stellt „Größe“ für „Struktur (Staub)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Staub)“ ein, von „weiß“ bis „schwarz“.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Zufall</source>
        <translation>Stellt „Zufall“ für „Struktur (Staub)“ ein.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Staub)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Filmrahmen)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Filmrahmen)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Feuerwerk)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Größe</source>
        <translation>Stellt „Größe“ für „Struktur (Feuerwerk)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Feuerwerk)“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Feuerwerk)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Farbton</source>
        <translation>Stellt „Farbton“ für „Struktur (Feuerwerk)“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Feuerwerk)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Zufall</source>
        <translation>Stellt „Zufall“ für „Struktur (Feuerwerk)“ ein.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Feuerwerk)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Glow)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Größe</source>
        <translation>Stellt „Größe“ für „Struktur (Glow)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Glow)“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Glow)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Farbton</source>
        <translation>Stellt „Farbton“ für „Struktur (Glow)“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Glow)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Glow)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Struktur (Glow)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Laser)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Größe</source>
        <translation>Stellt „Größe“ für „Struktur (Laser)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Laser)“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Laser)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Aura</source>
        <translation>Stellt „Aura“ für „Struktur (Laser)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Farbton</source>
        <translation>Stellt „Farbton“ für „Struktur (Laser)“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Laser)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Struktur (Laser)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST Light Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Licht)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Light Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Licht)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Light Farbton</source>
        <translation>Stellt „Farbton“ für „Struktur (Licht)“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST Light Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Licht)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Light Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Licht)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Light Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Struktur (Licht)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Leinen)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Leinen)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Leinen)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Leinen)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Metalle)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Metalle)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Metalle)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Metalle)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Struktur (Metalle)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Papier)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Papier)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Papier)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Struktur (Papier)“.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Projektion)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Belichtung</source>
        <translation>Stellt „Belichtung“ für „Struktur (Projektion)“ ein, von „kurz“ bis „lang“.</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>tooltip ST Projection Perspektive</source>
        <translation>Stellt „Perspektive“ für „Struktur (Projektion)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Spiegelung</source>
        <translation>Stellt „Spiegelung“ für „Struktur (Projektion)“ ein, von „aus“ bis „an“.</translation>
    </message>
    <message>
        <source>an</source>
        <translation>an</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Puzzle)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Puzzle)“ ein, von „1:1“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Puzzle)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Struktur (Puzzle)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Spot)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Größe</source>
        <translation>Stellt „Größe“ für „Struktur (Spot)“ ein, von „klein“ bis „groß“.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Spot)“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Spot)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Schärfe</source>
        <translation>Stellt „Schärfe“ für „Struktur (Spot)“ ein, von „weich“ bis „scharf“.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Spot)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Struktur (Spot)“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Stein)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Feinheit</source>
        <translation>Stellt „Feinheit“ für „Struktur (Stein)“ ein, von „grob“ bis „fein“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Stein)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Stein)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Stein)“ ein, von „0°“ bis „180°“.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Stein)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Tonung)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Intensität</source>
        <translation>Stellt „Intensität“ für „Struktur (Tonung)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Winkel</source>
        <translation>Stellt „Winkel“ für „Struktur (Tonung)“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Farbton</source>
        <translation>Stellt „Farbton“ für „Struktur (Tonung)“ ein, von „links drehen“ bis „rechts drehen“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Sättigung</source>
        <translation>Stellt „Sättigung“ für „Struktur (Tonung)“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Schatten</source>
        <translation>Stellt „Schatten“ für „Struktur (Tonung)“ ein, von „tief“ bis „bleichen“.</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>tief</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleichen</translation>
    </message>
    <message>
        <source>tooltip ST Tone Lichter</source>
        <translation>Stellt „Lichter“ für „Struktur (Tonung)“ ein, von „hell“ bis „bleichen“.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Maskierung</source>
        <translation>Formt die Kurve „Maskierung“ für „Struktur (Tonung)“: je nach Helligkeit stärker oder schwächer wirken lassen.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Vignette)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Vignette</source>
        <translation>Stellt „Vignette“ für „Struktur (Vignette)“ ein, von „hell“ bis „dunkel“.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Rundung</source>
        <translation>Stellt „Rundung“ für „Struktur (Vignette)“ ein, von „normal“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Position</source>
        <translation>Wählt den Punkt „Position“ für „Struktur (Vignette)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Typ</source>
        <translation>Stellt „Typ“ für „Struktur (Wellen)“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Prägung</source>
        <translation>Stellt „Prägung“ für „Struktur (Wellen)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Unschärfe</source>
        <translation>Stellt „Unschärfe“ für „Struktur (Wellen)“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Lichtquelle</source>
        <translation>Wählt den Punkt „Lichtquelle“ für „Struktur (Wellen)“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Typ</source>
        <translation>Stellt „Typ“ für „Nebel“ ein, von „idx1“ bis „idx7“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Stellt „Breite“ für „Nebel“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Stellt „Dichte“ für „Nebel“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Stellt „Struktur“ für „Nebel“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Zieht die Linie „Position“ für „Nebel“ im Bild.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Wählt die Farbe „Farbton“ für „Nebel“.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürlich ausgewogen</source>
        <translation>Natürlich ausgewogen</translation>
    </message>
    <message>
        <source>Sanfte Lichter</source>
        <translation>Sanfte Lichter</translation>
    </message>
    <message>
        <source>Klare Landschaft</source>
        <translation>Klare Landschaft</translation>
    </message>
    <message>
        <source>Tiefe Weite</source>
        <translation>Tiefe Weite</translation>
    </message>
    <message>
        <source>Surreales Leuchten</source>
        <translation>Surreales Leuchten</translation>
    </message>
    <message>
        <source>Surreal intensiv</source>
        <translation>Surreal intensiv</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Klare Linien</translation>
    </message>
    <message>
        <source>Lebendige Fassade</source>
        <translation>Lebendige Fassade</translation>
    </message>
    <message>
        <source>Weiches Portrait</source>
        <translation>Weiches Portrait</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Warmes Portrait</translation>
    </message>
    <message>
        <source>Traumleuchten</source>
        <translation>Traumleuchten</translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation>Herbstfarben</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Abendlicht</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Natürlich, Ausgewogen</source>
        <translation>Natürlich, Ausgewogen</translation>
    </message>
    <message>
        <source>Natürlich, Weich</source>
        <translation>Natürlich, Weich</translation>
    </message>
    <message>
        <source>Landschaft, Klar, Himmel</source>
        <translation>Landschaft, Klar, Himmel</translation>
    </message>
    <message>
        <source>Landschaft, Tiefe</source>
        <translation>Landschaft, Tiefe</translation>
    </message>
    <message>
        <source>Surreal, Leuchten</source>
        <translation>Surreal, Leuchten</translation>
    </message>
    <message>
        <source>Surreal, Intensiv, Kontrast</source>
        <translation>Surreal, Intensiv, Kontrast</translation>
    </message>
    <message>
        <source>Architektur, Linien, Schärfe</source>
        <translation>Architektur, Linien, Schärfe</translation>
    </message>
    <message>
        <source>Architektur, Struktur, Details</source>
        <translation>Architektur, Struktur, Details</translation>
    </message>
    <message>
        <source>Portrait, Weich, Haut</source>
        <translation>Portrait, Weich, Haut</translation>
    </message>
    <message>
        <source>Portrait, Warm, Abendlicht</source>
        <translation>Portrait, Warm, Abendlicht</translation>
    </message>
    <message>
        <source>Künstlerisch, Leuchten, Traum</source>
        <translation>Künstlerisch, Leuchten, Traum</translation>
    </message>
    <message>
        <source>Künstlerisch, Herbst, Farbe</source>
        <translation>Künstlerisch, Herbst, Farbe</translation>
    </message>
    <message>
        <source>Landschaft, Abend, Warm</source>
        <translation>Landschaft, Abend, Warm</translation>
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
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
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
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Addons importiert</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Addons entfernt</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Vergleichsfenster geöffnet</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>SystemOpen</name>
    <message>
        <source>Die Seite %1 konnte nicht geöffnet werden: Das System hat keinen Browser dafür gefunden.</source>
        <translation>Die Seite %1 konnte nicht geöffnet werden: Das System hat keinen Browser dafür gefunden.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: Es gibt sie nicht.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: Es gibt sie nicht.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: Das System hat kein Programm gefunden, das sie anzeigt.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: Das System hat kein Programm gefunden, das sie anzeigt.</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Lumvex Video Pelion Projektdatei</source>
        <translation>Lumvex Video Pelion Projektdatei</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hierher aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
</context>
</TS>
