<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure Lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail Extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Colour Tones</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your Result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical line between before and after</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal line between before and after</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal line from top right to bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal line from top left to bottom right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap before and after</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark a luminance range on/off</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Change the marking: limits, inside or outside the range</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the lower and upper luminance limits; a double click resets a limit</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reset the crop to the whole image</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the cropped image</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop the exposure series to the selection</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close the window without cropping</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close the window without cropping the exposure series</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Subtitle written at the bottom or the top of the image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Grey background behind the subtitle</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small font</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normal font</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large font</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Subtitle at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Subtitle at the top</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in the original image</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing exposure series</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating preview exposure series</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosting</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghosting areas</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate badly exposed images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Deactivate all flagged images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance test?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>By weight</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>By content</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image that was found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the %1 unused images that were found (of %2) from memory?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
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
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the new exposure series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: repairs the seams with patches taken from the image itself; best for irregular structures.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: cross-fades towards the borders with the image shifted by half its size.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: blends every edge with its mirror image; fast and smooth, for even surfaces.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the image is used as it is.</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Weak display</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add a shape in which the operator acts</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add a shape in which the operator does not act</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Invert the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Invert all shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show no mask</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the mask of the selected shape (right click: strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show the mask of all shapes (right click: strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous shape</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the painter; all edits are kept</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape between diamond and rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Softness of the shape&apos;s edge</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the shape acts</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Metadaten beschädigt, ignoriert</source>
        <translation>Metadata damaged, ignored</translation>
    </message>
    <message>
        <source>Bilddaten beschädigt</source>
        <translation>Image data damaged</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Unerwarteter Fehler</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Ein unerwarteter Fehler ist aufgetreten. Code: %1</source>
        <translation>An unexpected error has occurred. Code: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Video processing</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Do you really want to abort the video processing?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>MovieHandling Processing Video File (Video)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>MovieHandling Processing Video File (Audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>MovieHandling Processing Video File (Finalisation)</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>The chosen video format will lead to a large video file. Do you really want to continue?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>MovieHandling Processing Video File</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>MovieHandling Processing Video File (Converting)</translation>
    </message>
    <message>
        <source>Videobild %1 kann nicht gelesen werden</source>
        <translation>Video frame %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Do you want to reset all settings to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Adjust Window</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the distorted image automatically so that no empty borders appear.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the image as a 360-degree panorama: the filters work seamlessly across the left and right edges.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Click a neutral tone in the image: the white balance takes its red, green and blue from it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Reset the red, green and blue of the white balance to the values of the last chosen profile.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Reset the settings of this section to their defaults</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Shows whether this section has its default values or your own settings; there are no presets for this section</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets of this section</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite own settings of section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite your own settings of this section?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Show or hide a grid over the image.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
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
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Image sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; light</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour error correction</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>The colour under the mouse pointer as red, green and blue</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>The colour under the mouse pointer as hue, saturation and lightness</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Recording data</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture (f-number)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO sensitivity</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Apply the settings to the image and close the window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Close the window without applying the settings.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Magnification of the preview, from fitting the window to ten times the original size</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the preview on screen only; the developed image is not changed</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset all settings to their defaults.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Reset the settings to the values stored in the chosen profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>User and camera profiles. Right-click an entry to choose, rename or delete it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Store the current settings in the chosen profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choose the profile of the camera that took the current image.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Do you want to reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Do you want to save the settings?</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Do you want to save the profile?</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the profile?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line along an edge in the image that should be horizontal or vertical: the rotation is taken from it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Show the angle sector while the line is drawn.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all sections</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the section &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance – Temperature: from “cold” to “warm” (1000 to 14500 K).</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Denoise / sharpen – Quality: from “low” to “high” (1 to 10).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Denoise / sharpen – Denoise: from “low” to “high” (0 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Denoise / sharpen – Colour noise: from “weak” to “strong” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Denoise / sharpen – Colour clouds: from “weak” to “strong” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Denoise / sharpen – Banding: from “weak” to “strong” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Denoise / sharpen – Smoothing: from “rough” to “smooth” (0 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Denoise / sharpen – Hot pixels: from “sharp” to “soft” (0 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Denoise / sharpen – Sharpen: from “low” to “high” (0 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Colour balance – Cyan/Red: from “Cyan” to “Red” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from “Magenta” to “Green” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from “Yellow” to “Blue” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Colour balance – White: from “dark” to “bright” (-100 to 100 %).</translation>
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
        <translation>Colour balance – Cyan/Red: from “-” to “+” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from “-” to “+” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from “-” to “+” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Colour balance – Black: from “dark” to “bright” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Colour balance – Cyan/Red: from “-” to “+” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Colour balance – Magenta/Green: from “-” to “+” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Colour balance – Yellow/Blue: from “-” to “+” (-100 to 100 %).</translation>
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
        <translation>Exposure – EV: from “-10 EV” to “10 EV” (-10 to 10).</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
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
        <translation>Exposure – EV fine: from “-1 EV” to “1 EV” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Exposure – Brilliance: from “normal” to “brilliant” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Exposure – Brightness: from “dark” to “bright” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Exposure – Dynamic brightness: from “dark” to “bright” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Exposure – Contrast: from “low” to “high” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Exposure – Shadows: from “darker” to “brighter” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Exposure – Normalise shadows: from “off” to “max” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Exposure – Normalise highlights: from “off” to “max” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Exposure – Highlights: from “darker” to “brighter” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Exposure – Soft contrast: from “dark” to “bright” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Exposure – Black point: from “black” to “grey” (0 to 50 %).</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Exposure – White point: from “grey” to “white” (50 to 100 %).</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Detail – Clarity: from “soft” to “clear” (-100 to 300 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Detail – Shadows: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Detail – Midtones: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Detail – Highlights: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Detail – Micro details: from “low” to “high” (-100 to 300 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Detail – Shadows: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Detail – Midtones: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Detail – Highlights: from “weak” to “strong” (0 to 200 %).</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Detail – Soft details: from “soft” to “detailed” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringe green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Colour – Fringe green: from “-” to “+” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringe blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Colour – Fringe blue: from “-” to “+” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringe red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Colour – Fringe red: from “-” to “+” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Colour – Aberration corr.: from “low” to “high” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Colour – Vibrance: from “low” to “high” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Colour – Luminosity: from “low” to “high” (-100 to 300 %).</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colour – Shadows: from “colourless” to “colourful” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colour – Highlights: from “colourless” to “colourful” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Colour – Pastel: from “low” to “high” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Colour – Bleach: from “low” to “high” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Colour – Gamma red: from “off” to “max” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Colour – Gamma green: from “off” to “max” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Colour – Gamma blue: from “off” to “max” (0 to 100 %).</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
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
        <translation>Colour – Hue angle: from “-180” to “180” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Palette – Red: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Palette – Orange: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Palette – Yellow: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Palette – Green: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Palette – Sky blue: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Palette – Royal blue: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Palette – Violet: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Palette – Magenta: from “weak” to “strong” (-100 to 100 %).</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Distortion – Vignetting: from “dark” to “bright” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Distortion – Lens correction: from “barrel” to “pincushion” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Distortion – Rotation: from “left” to “right” (-1200 to 1200 &apos;).</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Distortion – Vertical: from “front” to “back” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Distortion – Horizontal: from “left” to “right” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Distortion – Zoom: from “smaller” to “larger” (500 to 1500 ‰).</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Distortion – Keystone L-R: from “left” to “right” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Distortion – Keystone T-B: from “top” to “bottom” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Distortion – Stretch L-R: from “left” to “right” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Distortion – Stretch T-B: from “top” to “bottom” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Distortion – Aspect: from “narrow” to “wide” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Distortion – Shift L-R: from “left” to “right” (-1000 to 1000 ‰).</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Distortion – Shift T-B: from “top” to “bottom” (-1000 to 1000 ‰).</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of this colour in the white balance (0 to 255).</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
</context>
<context>
    <name>CSePa_CentralControls</name>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Back to the image</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Farbstufen</source>
        <translation>Colour steps</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <translation>One image pixel on one screen pixel</translation>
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
        <translation>Move horizontally</translation>
    </message>
    <message>
        <source>Vertikal verschieben</source>
        <translation>Move vertically</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Horizontal scale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Vertical scale</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Einfärbung</source>
        <translation>Colouring</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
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
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Maske einfügen</source>
        <translation>Paste mask</translation>
    </message>
    <message>
        <source>Maske einfügen (Maximum)</source>
        <translation>Paste mask (maximum)</translation>
    </message>
    <message>
        <source>Maske einfügen (Minimum)</source>
        <translation>Paste mask (minimum)</translation>
    </message>
    <message>
        <source>Maske einfügen (Differenz)</source>
        <translation>Paste mask (difference)</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Clear mask</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Copy mask</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load mask</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch</source>
        <translation>Automatic aspect ratio</translation>
    </message>
    <message>
        <source>Bild spiegeln</source>
        <translation>Mirror image</translation>
    </message>
    <message>
        <source>Bild kippen</source>
        <translation>Flip image</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the settings of this area?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask including all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete Mask</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Farbe verstärken</source>
        <translation>Intensify colour</translation>
    </message>
    <message>
        <source>Farbe abschwächen</source>
        <translation>Weaken colour</translation>
    </message>
    <message>
        <source>Farbe wiederherstellen</source>
        <translation>Restore colour</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>Details glätten</source>
        <translation>Smooth details</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Raise contrast</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Lower contrast</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Haut glätten</source>
        <translation>Smooth skin</translation>
    </message>
    <message>
        <source>Effekt überblenden</source>
        <translation>Blend effect</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Relief %1</source>
        <translation>Relief %1</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Colour filter %1</translation>
    </message>
    <message>
        <source>Einfärbung %1</source>
        <translation>Colouring %1</translation>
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
        <translation>Hide mask</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Mask opaque</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske malen</source>
        <translation>Paint mask</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft anheben</source>
        <translation>Raise mask to opacity</translation>
    </message>
    <message>
        <source>Maske radieren</source>
        <translation>Erase mask</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft absenken</source>
        <translation>Lower mask to opacity</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>Bereich auswählen</source>
        <translation>Pick area</translation>
    </message>
    <message>
        <source>Maske füllen</source>
        <translation>Fill mask</translation>
    </message>
    <message>
        <source>Pinsel folgt ähnlichen Bereichen</source>
        <translation>Brush follows similar areas</translation>
    </message>
    <message>
        <source>Pinsel mit Kantenerkennung</source>
        <translation>Brush with edge detection</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Pick by colour</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Pick by brightness</translation>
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
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Aktionen zeigen</source>
        <translation>Show actions</translation>
    </message>
    <message>
        <source>Textur aus Bild erstellen</source>
        <translation>Create texture from image</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Save texture as image</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Delete texture</translation>
    </message>
    <message>
        <source>Aktionen verbergen</source>
        <translation>Hide actions</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Reset all settings of the player to their defaults.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player.</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Blend neighbouring images into each other.</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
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
        <translation>How strongly the weight maps brighten or darken the image.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selektiver Pinsel</source>
        <translation>Selective Painter</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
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
        <translation>The playing speed.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the stencil painter and return to the main window</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the image view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variation view: makes spots and blemishes in the image visible</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Show the image with the corrections or the untouched image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show the source areas of all corrections</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil parameters</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>How thoroughly the best source area is searched</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Ultra wide range</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: the next click on the image places it</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the source areas of all corrections again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the source area of the selected correction automatically again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correction units</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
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
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Discard the comparison and close</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the comparison view</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split: original left, processed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split: processed left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, processed right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show the overview</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Show the loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe over the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe beside the mouse pointer</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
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
        <translation>Uncompressed (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Best quality</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Better quality</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Low quality</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Lowest quality</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Slight</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Resolution: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Length: %1  (%2 fps)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Play the source video in the default player</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Play the last saved video in the default player</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Keep the audio tracks of the source video</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Keep the metadata of the source video</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Mirror the video horizontally</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Flip the video vertically</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Codec of the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Quality of the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Strength of the compression artefact reduction</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Show more thumbnails in the timeline</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Video quality:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefacts:</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>One second back</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>One frame back</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>To the middle</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>One frame forward</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>One second forward</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Save the video with the current editing</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Destination hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Hue at the centre of the selected colour range (0 to 359°)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are moved to (0 to 359°)</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Destination saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Saturation at the centre of the selected colour range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colours are moved to</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Destination brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Brightness below which the selection fades out</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Brightness the selected colours are moved to</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My layers</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing layers?</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Open or close the settings of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Apply this layer to the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source colour from the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the destination colour from the colour wheel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Delete this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Move this layer up (applied earlier)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Move this layer down (applied later)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Invert the selection: change every colour except the selected ones</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copy the settings of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Replace the settings of this layer by the copied ones</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Show the pixels this layer changes</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Save the pixels this layer changes as a mask image</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>The colour range this layer selects and where it moves it</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Show or hide the sliders of the source colour</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Width of the soft edge around the selected colour range</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Destination parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copy the source colour to the destination</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Destination saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contrast of the saturation of the changed colours</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Destination brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contrast of the brightness of the changed colours</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Reset the colour settings of this layer</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer by the copied data?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour to the destination?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Destination colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the input</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About This Program</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version and Legal Notice</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>enhancing photographs, RAW files and videos&lt;/H4&gt;&lt;p&gt;© Zevuvez Ozurode. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided without any warranty, to the extent permitted by law.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;&lt;b&gt;Development&lt;/b&gt;&lt;br&gt;The ZavaveRudiz team of Zevuvez Ozurode&lt;/p&gt;&lt;p&gt;&lt;b&gt;Example photograph, textures and pictures&lt;/b&gt;&lt;br&gt;Made by the program&apos;s own generators&lt;/p&gt;&lt;p&gt;&lt;b&gt;Thanks&lt;/b&gt;&lt;br&gt;To everyone who tested the program and reported what they found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt; (ffmpeg and ffprobe, run as separate programs for video): GNU Lesser General Public License 2.1 or later, or GNU General Public License 2 or later, depending on the build.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License 1.0, with the libraries it brings: libjpeg (Independent JPEG Group), libpng (libpng licence), LibTIFF (LibTIFF licence), zlib (zlib licence), OpenEXR (BSD licence), OpenJPEG (BSD licence), libwebp (BSD licence), JPEG XR (BSD licence) and LibRaw (GNU Lesser General Public License 2.1 or CDDL 1.0).&lt;/p&gt;&lt;p&gt;&lt;b&gt;PoCL&lt;/b&gt; (portable OpenCL runtime, used where no graphics card is present): MIT licence.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Silk icon set&lt;/b&gt; 1.3 by Mark James, licensed under the Creative Commons Attribution 3.0 licence (CC BY 3.0); some pictures are shown enlarged.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the about window</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Hide the removed variants and shrink the grid</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Show all variants again and reset the view</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Close the browser without a choice</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically the next time the program starts normally.</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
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
        <translation>A series found by the image data browser</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe lumvexvideo</source>
        <translation>A series found in the source folder. Ticked series are processed; right-click for more</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>%1 von %2 Belichtungsreihen nicht gespeichert.</source>
        <translation>%1 of %2 exposure series not saved.</translation>
    </message>
    <message numerus="yes">
        <source>%n Datei(en) übersprungen</source>
        <translation>
            <numerusform>%n file skipped</numerusform>
            <numerusform>%n files skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) gespeichert.</source>
        <translation>
            <numerusform>%n exposure series saved.</numerusform>
            <numerusform>%n exposure series saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext lumvexvideo</source>
        <translation>&lt;h3&gt;Image data browser&lt;/h3&gt;&lt;p&gt;Choose a source folder: the browser lists the photographs it finds there, grouped into exposure series. Include sub-folders to search the whole tree. Open one series as a project to work on it in the main window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext lumvexvideo</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose a source folder with photographs and a target folder. The photographs are grouped into exposure series, automatically or in groups of a fixed size; every active series is fused with the chosen HDR preset, processed with the chosen post-processing preset and saved in the target format. In the HDR 32-bit batch the series are only fused and saved as 32-bit files.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source data</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how the images are grouped into series</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include sub-folders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also search the sub-folders of the source folder</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Move the files of each series on disk instead of processing them</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>The mask by which the re-sorted files are named</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Reset the name mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete the source files after re-sorting</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a sub-folder per sequence</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Put the files of each series into a sub-folder of their own</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR preset every series is fused with</translation>
    </message>
    <message>
        <source>PP Voreinstellung ZAVAVERudiz:</source>
        <translation>PP preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset every result is processed with</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the images as 360 degree panoramas</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise every image automatically</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The exposure series found in the source folder</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove 1-image series</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove every series of one image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message numerus="yes">
        <source>(%n Datei(en) übersprungen)</source>
        <translation>
            <numerusform>(%n file skipped)</numerusform>
            <numerusform>(%n files skipped)</numerusform>
        </translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the series found...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the series or start the processing</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch file sorting has been switched on.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Bild ist zu klein</source>
        <translation>Image is too small</translation>
    </message>
    <message>
        <source>Bild ist zu dunkel</source>
        <translation>Image is too dark</translation>
    </message>
    <message>
        <source>Bild ist zu hell</source>
        <translation>Image is too bright</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping</translation>
    </message>
    <message numerus="yes">
        <source>(%n Bild(er) übersprungen: eine Belichtungsreihe fasst höchstens drei Bilder)</source>
        <translation>
            <numerusform>(%n image skipped: an exposure series holds at most three images)</numerusform>
            <numerusform>(%n images skipped: an exposure series holds at most three images)</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe fasst höchstens drei Bilder</source>
        <translation>Exposure series holds at most three images</translation>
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
        <translation>Text size of the report</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Leave the benchmark</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Exif - main info</source>
        <translation>Exif - main info</translation>
    </message>
    <message>
        <source>Exif - advanced info</source>
        <translation>Exif - advanced info</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>Exif interoperability</source>
        <translation>Exif interoperability</translation>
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
        <translation>%1 Makernote</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Chooses how the global weights of the exposures are computed.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switches this image of the series on or off.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget lumvexvideo</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br&gt;Shows the loaded image with its weight map. Click a thumbnail to see it in the preview; click it again to see the result. The sliders change the image&apos;s global weight and exposure value.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure Series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>The image. Click to show it in the preview.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>The weight map of the image. Click to show it in the preview.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Makes this a synthetic exposure computed from the master image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly this image counts in the result.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Makes a synthetic exposure darker or brighter.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is the only active image at the moment.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choose this gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a Grain Default Preset</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain default do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Without grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>With grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Start without film grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Start with film grain</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Shows the luminance curve.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Shows the red channel.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Shows the green channel.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Shows the blue channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Shows the curves summed up from dark to bright.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zeigt nur Einträge, deren Bildpfad den Suchtext enthält.</source>
        <translation>Shows only entries with an image path that contains the search text.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Zeigt die Bilder der History.</source>
        <translation>Shows the images of the history.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Zeigt die Projekte der History.</source>
        <translation>Shows the projects of the history.</translation>
    </message>
    <message>
        <source>Zeigt nur Einträge der gewählten Anzahl letzter Tage.</source>
        <translation>Shows only the entries of the chosen number of recent days.</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Last 90 days</translation>
    </message>
    <message>
        <source>Letzte 365 Tage</source>
        <translation>Last 365 days</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>All entries</translation>
    </message>
    <message>
        <source>Zum ersten Eintrag</source>
        <translation>To the first entry</translation>
    </message>
    <message>
        <source>Drei Einträge zurück</source>
        <translation>Three entries back</translation>
    </message>
    <message>
        <source>Ein Eintrag zurück</source>
        <translation>One entry back</translation>
    </message>
    <message>
        <source>Ein Eintrag vor</source>
        <translation>One entry forward</translation>
    </message>
    <message>
        <source>Drei Einträge vor</source>
        <translation>Three entries forward</translation>
    </message>
    <message>
        <source>Zum letzten Eintrag</source>
        <translation>To the last entry</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Läuft von selbst durch alle Einträge und zurück.</source>
        <translation>Runs through all entries and back by itself.</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Löscht alle Einträge der History.</source>
        <translation>Deletes all entries of the history.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schließt die History.</source>
        <translation>Closes the history.</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free colour</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure Series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif Information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR Histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert Mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Video Settings</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start Page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load Example</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save Project As...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Load Video...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image Data Browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save Result Image...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Save Video...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print Result Image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy Result Image to Clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;pelion&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;pelion&apos; product family.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open Result Image Externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set Undo Point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore Undo Point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image Sequence Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone Mapping/Post-Processing</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset Windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation Settings</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Neutral Homepage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About This Program...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Shortcut Window...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information Window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/Hide Interface</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import Add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove Add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on Information</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;pelion&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;pelion&apos; product family to send to.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>en</translation>
    </message>
    <message>
        <source>ZavaveRudiz Pelion Start</source>
        <translation>&lt;center&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;h2&gt;Welcome to ZavaveRudiz Pelion&lt;/h2&gt;&lt;p&gt;ZavaveRudiz Pelion turns an exposure series or a single photo into a balanced picture with detail in the highlights and shadows, develops RAW files and edits videos.&lt;/p&gt;&lt;/center&gt;&lt;p&gt;&lt;b&gt;How to start:&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Open a photo with “File” → “Load Image...”, or choose several shots of an exposure series.&lt;/li&gt;&lt;li&gt;Pick a preset on the left; one click shows the result at once.&lt;/li&gt;&lt;li&gt;Refine the picture in post-processing and save it with “Save Result Image...”.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The example projects in the “File” menu show what is possible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Lumvex Video-Pelion Projektdatei</source>
        <translation>Lumvex Video-Pelion project file</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Sample projects cannot be exported.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite project</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>zavaverudiz pelion Einzelbild laden</source>
        <translation>zavaverudiz pelion load single image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate for sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline Window</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage space</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Only little space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Load Image...</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update Information</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Please load only one video file.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Please load video files only.</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Load Video</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Opening video file</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset Interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset Calculation Settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>My video</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected area is below the minimum size. The area will be adjusted</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Every image of the exposure series was checked for exposure problems and for blur against its neighbours.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active: its sharpness cannot be compared with other images.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>No problems were found in the active images of the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image always stays active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the new exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My Texture Database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>HDR 32-Bit Stapelverarbeitung...</source>
        <translation>HDR 32-bit batch processing...</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method of automatic edge matching should be applied?</translation>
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
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: small patches, the most searches, the slowest.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Fine structures: medium patches.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Coarse structures: large patches, the fewest searches, the fastest.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be matched automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Evens out slow changes of brightness across the image, so that tiles do not show light and dark patches.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Match brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Do not match</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Ungültige Exportangaben der Host-Anwendung.</source>
        <translation>The host application gave invalid export details.</translation>
    </message>
    <message>
        <source>Die Exportdatei konnte nicht geschrieben werden.</source>
        <translation>The export file could not be written.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Made with</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least the program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Dieses Addon enthält ungültige Pfadangaben.</source>
        <translation>This add-on contains invalid paths.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden:</source>
        <translation>The add-on could not be imported completely:</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig entfernt werden:</source>
        <translation>The add-on could not be removed completely:</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacking result image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the image</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking finished</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>The stacking run is finished.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choose BIAS frames</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choose DARK frames</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choose FLAT frames</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choose LIGHT frames</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Datei existiert bereits. Überschreiben?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget lumvexvideo</source>
        <translation>Choose the HDR method through a preset. The preset sets the method and its values, with which the exposure series merges its exposures.</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choose how the exposures are merged into the HDR image.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Choose how strongly the HDR method smooths.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>HDR preset average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>HDR preset entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>HDR preset entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>HDR preset entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>HDR preset entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>HDR preset LumDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>HDR preset LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>HDR preset LumDist soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>HDR preset LumDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>HDR preset colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>HDR preset colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>HDR preset colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>HDR preset LumEntr sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>HDR preset LumEntr soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>HDR preset LumEntr very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>HDR preset LumRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>HDR preset LumRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>HDR preset LumRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>HDR preset linLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>HDR preset linLum soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>HDR preset linLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>HDR preset logLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>HDR preset logLum soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>HDR preset logLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>HDR preset quadLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>HDR preset quadLum soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>HDR preset quadLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>HDR preset Sat sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>HDR preset Sat soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>HDR preset Sat very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>HDR preset absDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>HDR preset absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>HDR preset absDist soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>HDR preset absDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>HDR preset Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>HDR preset Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>HDR preset Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>HDR preset rgbDetail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>HDR preset rgbDetail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>HDR preset rgbDetail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>HDR preset RGBabsDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>HDR preset RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>HDR preset RGBabsDist soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>HDR preset RGBabsDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>HDR preset MaxEntropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>HDR preset MaxEntropy normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>HDR preset MaxEntropy soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>HDR preset MaxEntropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>HDR preset FocusStackMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>HDR preset FocusStackMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>HDR preset FocusStackMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>HDR preset FocusStackMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>HDR preset FocusStackMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>HDR preset FocusStackMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>HDR preset FocusStackPMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>HDR preset FocusStackPMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>HDR preset FocusStackPMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>HDR preset FocusStackPMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>HDR preset FocusStackPMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>HDR preset FocusStackPMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>HDR preset FocusStackRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>HDR preset FocusStackRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>HDR preset FocusStackRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>HDR preset FocusStackVar sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>HDR preset FocusStackVar soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>HDR preset FocusStackVar very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>HDR preset FocusStackLin sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>HDR preset FocusStackLin soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>HDR preset FocusStackLin very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>HDR preset FocusStackLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>HDR preset FocusStackLum soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>HDR preset FocusStackLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>HDR preset DetailRemoveMedian sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>HDR preset DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>HDR preset DetailRemoveMedian soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>HDR preset DetailRevealLUM sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>HDR preset DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>HDR preset DetailRevealLUM soft</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>How the exposures are fused into the HDR image.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fuses the exposures into a 32-bit HDR image.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fuses the exposures into a 64-bit ultra HDR image.</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: indoors &amp; outdoors</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene the integral fusion is tuned for.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete or integral fusion of the exposures.</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>How the sharpness of the exposures is summed up.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Sums the focus measure squared.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Sums the focus measure cubed.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Takes the sharpest exposure only.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Sharpens the fused result.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghosting correction</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving objects.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Uses a local reference bitmap.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of scene for the local reference</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensity of the ghost removal</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Ghost maps wrap around horizontally, as in a panorama.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps near and far in the depth map.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>How strongly the depth map is smoothed.</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depth map erosion</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>How far the sharp areas of the depth map shrink.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as a grey image.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>How strongly the dynamic range of the HDR image is compressed.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Sets the HDR dynamics for a high-contrast image.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Sets the HDR dynamics measured on the image.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Sets the HDR dynamics for a compressed image.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The curve of the HDR dynamics.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>The dynamic range of the exposure series.</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The HDR dynamics optimisation is best run in preview mode. Switch preview mode on meanwhile?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch automatic ghosting correction on?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch automatic ghosting correction on?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch automatic ghosting correction off?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch ghosting correction off?</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Averages the exposures.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Size of the area each pixel is compared with.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces bright and dark fringes along edges.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduces the noise of the merged image.</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Favours the darker (night) or the brighter (day) exposures.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooths the transitions between the exposures.</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Takes each area from the exposure that shows the most detail there.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never show the progress window</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Show the progress window after 1/2 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Show the progress window after 1 second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always show the progress window</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always show confirmation questions</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of refinement passes of the tone mapping. More passes give finer local contrast but take longer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Warning: these settings change the speed and the result of every calculation.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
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
        <translation>Quality of the calculation: higher values compute more carefully and take longer.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the sampling area, from star-shaped to square.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the sampling area for the chosen quality and shape.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Density of the samples taken for each pixel. Higher rates are slower.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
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
        <translation>How the intermediate images of the HDR calculation are smoothed.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Shape of the exposure curve used when the exposures are combined.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the exposure curve.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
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
        <translation>Standard weights of red, green and blue for the conversion to brightness.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Share of red in the brightness.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of green in the brightness.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of blue in the brightness.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour field before the conversion.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The colour field converted to brightness with the current weights.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of saved JPEG files: lower values give smaller files.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Saves JPEG files with optimised coding tables (slightly smaller files).</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Saves JPEG files that build up gradually while loading.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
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
        <translation>Compression of saved TIFF files.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of saved PNG files.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Saves PNG files that build up gradually while loading.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after a calculation.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>When switched off, questions that may be skipped are answered with yes without asking.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>When switched off, notices that may be skipped are not shown.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Sets an undo point before the RAW development starts.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Sets an undo point before the HDR painter opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Sets an undo point before the sensor defect correction opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Sets an undo point before selective painting opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Sets an undo point before the colour module opens.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation when images are opened from outside the program.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Result videos</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which project files are opened and saved. Empty: the current folder.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder from which exposure series are loaded. Empty: the current folder.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder from which single images and videos are opened. Empty: the current folder.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Folder in which result images and videos are saved. Empty: the current folder.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder for preset files. Empty: the current folder.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma applied when floating-point images are converted.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only for floating-point image formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applies the HDR gamma in the image display too.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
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
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espanol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect when the program is started again.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch calculations on the graphics card (OpenCL) on or off.</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch the tool tips of the program on or off.</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress window appears during a calculation.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression of the data files of saved projects.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Writes the project data files with all processor cores.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo steps with the project, so they are there again after loading it.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo steps</translation>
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
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>How many undo steps are kept at most.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>min. free disk space</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>No further undo steps are stored while less disk space than this is free.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calculates the preview at the full image size.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calculates the preview at a small size for fast feedback.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview image in megapixels.</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format of images handed to an external program.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Saves the handed-over image beside its source image.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text placed before the file name of exported images.</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text placed after the file name of exported images.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Example of the exported file name. An existing file is never overwritten: a number is added.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This external program cannot be renamed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename this external program.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>The program that receives result images. It must be an executable file.</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings of this page to their defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard unapplied changes and close the window</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings and keep the window open</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC lumvexvideo</source>
        <translation>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Here you choose the folders that the file dialogs open first, the display language, whether calculations may use the graphics card (OpenCL) and when the progress window appears.&lt;/p&gt;&lt;p&gt;Changes to the language take effect at the next start. &lt;b&gt;OK&lt;/b&gt; and &lt;b&gt;Apply&lt;/b&gt; store the settings; &lt;b&gt;Cancel&lt;/b&gt; returns to the stored settings.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;h4&gt;Tool tips&lt;/h4&gt;&lt;p&gt;Tool tips explain a control while the mouse rests on it. Switch them off once you know the program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;h4&gt;Undo&lt;/h4&gt;&lt;p&gt;Undo steps can be saved with the project. Choose how many steps are kept and how much disk space must stay free: while less is free, no further undo steps are stored.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language is used after the program has been restarted.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the confirmation questions is dangerous: changes are then made without asking.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>The program itself cannot be the external program; the path was removed.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename external program</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5 makes calculations very slow.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6 makes calculations extremely slow.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Reset the view direction and zoom</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert vertical mouse movement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert horizontal mouse movement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatic tour through the panorama</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette: pick a colour from the image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>over exposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>under exposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>over-expand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>everywhere</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>lights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>rising evenly</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>falling evenly</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protect lights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protect lights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve from a file</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Kurvendatei konnte nicht gespeichert werden:</source>
        <translation>The curve file could not be saved:</translation>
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
        <translation>Show all filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama filters only</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all filters</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget lumvexvideo VERSION_NORMAL</source>
        <translation>&lt;b&gt;Expert mode&lt;/b&gt;&lt;br&gt;Here you edit the operators of the chosen post-processing preset: switch them on and off and change their parameters.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>Unter Wasser Korrektur</source>
        <translation>Underwater correction</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on the selected filter only</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Switch off all chosen filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The operators of the current preset, applied from top to bottom. Untick an operator to switch it off.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats the image as a 360 degree panorama whose left and right edges meet.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the radius display</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Hide all</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Type part of an operator&apos;s name to list only the operators that contain it.</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>The tone-mapping operators.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>All other post-processing operators, by category.</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all shapes from the clipboard?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all shapes of this effect?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Browse the blend modes with previews</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the operator&apos;s result over its input</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw the areas this operator works in</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the areas into the clipboard</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the areas from the clipboard</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Remove all areas</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Difference add</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Blend over</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Magnifier: compares the source and the result at full size around the mouse position. %1 holds the position or frees it again.</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>tooltip UW Noise Slider</source>
        <translation>Removes the brightness noise of the photograph.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>tooltip UW ColorNoise Slider</source>
        <translation>Removes coloured noise and colour clouds.</translation>
    </message>
    <message>
        <source>Flächen glätten</source>
        <translation>Smooth areas</translation>
    </message>
    <message>
        <source>tooltip UW Banding Slider</source>
        <translation>Smooths bands and steps in even areas such as open water.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>tooltip UW Hotpixel Slider</source>
        <translation>Removes single bright pixels and floating particles.</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>tooltip UW ChromAberratiom Slider</source>
        <translation>Reduces coloured fringes at edges (chromatic aberration).</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>tooltip UW Wassertiefe Slider</source>
        <translation>The depth at which the photograph was taken: the deeper, the more of the red lost in the water is brought back.</translation>
    </message>
    <message>
        <source>Objektdistanz</source>
        <translation>Object distance</translation>
    </message>
    <message>
        <source>tooltip UW Objektentfernung Slider</source>
        <translation>The distance between camera and subject under water.</translation>
    </message>
    <message>
        <source>Rot Korrektur</source>
        <translation>Red correction</translation>
    </message>
    <message>
        <source>tooltip UW Rot-Orange korrektur Slider</source>
        <translation>Strengthens or weakens red and orange tones in the blue-tinted parts of the picture.</translation>
    </message>
    <message>
        <source>Grün Korrektur</source>
        <translation>Green correction</translation>
    </message>
    <message>
        <source>tooltip UW Gelb-Grün korrektur Slider</source>
        <translation>Strengthens or weakens yellow and green tones in the blue-tinted parts of the picture.</translation>
    </message>
    <message>
        <source>Blau Korrektur</source>
        <translation>Blue correction</translation>
    </message>
    <message>
        <source>tooltip UW Blau korrektur Slider</source>
        <translation>Strengthens or weakens blue tones in the blue-tinted parts of the picture.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip UW Farbtemperatur Slider</source>
        <translation>The colour temperature of the whole picture in kelvin.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip UW Kompression Slider</source>
        <translation>Evens out bright and dark parts of the picture (dynamic range compression).</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip UW Spitzlichter retten Slider</source>
        <translation>Brings back detail in blown-out bright parts of the picture.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip UW Helligkeit Slider</source>
        <translation>Brightens or darkens the picture.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip UW Kontrast Slider</source>
        <translation>Raises or lowers the contrast of the midtones.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip UW Farbe Slider</source>
        <translation>Makes the colours stronger or paler.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip UW Details Slider</source>
        <translation>Brings out fine structures or softens them.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip UW Aura Slider</source>
        <translation>Lays a soft glow over bright parts of the picture.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip UW Schärfe Slider</source>
        <translation>Sharpens the picture.</translation>
    </message>
    <message>
        <source>UW Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip UW PaletteRot Slider</source>
        <translation>Strengthens or weakens the red tones.</translation>
    </message>
    <message>
        <source>UW Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip UW PaletteOrange Slider</source>
        <translation>Strengthens or weakens the orange tones.</translation>
    </message>
    <message>
        <source>UW Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip UW PaletteGelb Slider</source>
        <translation>Strengthens or weakens the yellow tones.</translation>
    </message>
    <message>
        <source>UW Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip UW PaletteGrün Slider</source>
        <translation>Strengthens or weakens the green tones.</translation>
    </message>
    <message>
        <source>UW Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>tooltip UW PaletteCyan Slider</source>
        <translation>Strengthens or weakens the turquoise tones.</translation>
    </message>
    <message>
        <source>UW Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip UW PaletteBlau Slider</source>
        <translation>Strengthens or weakens the blue tones.</translation>
    </message>
    <message>
        <source>UW Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip UW PaletteViolett Slider</source>
        <translation>Strengthens or weakens the violet tones.</translation>
    </message>
    <message>
        <source>UW Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip UW PaletteMagenta Slider</source>
        <translation>Strengthens or weakens the magenta tones.</translation>
    </message>
    <message>
        <source>UW Bildrauschen reduzieren</source>
        <translation>Reduce image noise</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Bildrauschen Button</source>
        <translation>Shows or hides the sliders against image noise.</translation>
    </message>
    <message>
        <source>Tooltip UW DenoisePreset Combobox</source>
        <translation>Presets against image noise.</translation>
    </message>
    <message>
        <source>UW Wassertiefe + Farbe</source>
        <translation>Water depth + colour</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Wassertiefe+Farbe Button</source>
        <translation>Shows or hides the sliders for water depth and colour.</translation>
    </message>
    <message>
        <source>Tooltip UW ColorPreset Combobox</source>
        <translation>Presets for water depth and colour.</translation>
    </message>
    <message>
        <source>UW Fotografische Einstellungen</source>
        <translation>Photographic settings</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Fotografisch Button</source>
        <translation>Shows or hides the photographic sliders.</translation>
    </message>
    <message>
        <source>Tooltip UW RiziPreset Combobox</source>
        <translation>Photographic presets.</translation>
    </message>
    <message>
        <source>UW Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Tooltip UW Kategorie Palette Button</source>
        <translation>Shows or hides the colour palette.</translation>
    </message>
    <message>
        <source>Tooltip UW PalettePreset Combobox</source>
        <translation>Presets of the colour palette.</translation>
    </message>
    <message>
        <source>UW Preset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UW Preset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 5m</source>
        <translation>Ocean/seas 5m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 12m</source>
        <translation>Ocean/seas 12m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 16m</source>
        <translation>Ocean/seas 16m</translation>
    </message>
    <message>
        <source>UW Preset: Ozean/Meere 25m</source>
        <translation>Ocean/seas 25m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 5m</source>
        <translation>Blue water 5m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 12m</source>
        <translation>Blue water 12m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 16m</source>
        <translation>Blue water 16m</translation>
    </message>
    <message>
        <source>UW Preset: Blauwasser 25m</source>
        <translation>Blue water 25m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 2m</source>
        <translation>Lakes/rivers 2m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 4m</source>
        <translation>Lakes/rivers 4m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 7m</source>
        <translation>Lakes/rivers 7m</translation>
    </message>
    <message>
        <source>UW Preset: Seen/Flüsse 10m</source>
        <translation>Lakes/rivers 10m</translation>
    </message>
    <message>
        <source>UW Preset: Korallengarten</source>
        <translation>Coral garden</translation>
    </message>
    <message>
        <source>UW Preset: Wracks</source>
        <translation>Wrecks</translation>
    </message>
    <message>
        <source>UW DenoisePreset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UW DenoisePreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW DenoisePreset: leicht Entrauschen</source>
        <translation>Light denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: stark Entrauschen</source>
        <translation>Strong denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: intensiv Entrauschen</source>
        <translation>Intensive denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: sehr intensiv Entrauschen</source>
        <translation>Very intensive denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + leicht Entrauschen</source>
        <translation>CA + light denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + stark Entrauschen</source>
        <translation>CA + strong denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + intensiv Entrauschen</source>
        <translation>CA + intensive denoising</translation>
    </message>
    <message>
        <source>UW DenoisePreset: CA + sehr intensiv Entrauschen</source>
        <translation>CA + very intensive denoising</translation>
    </message>
    <message>
        <source>UW ColorPreset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UW ColorPreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW ColorPreset: 5m Tiefe</source>
        <translation>5m depth</translation>
    </message>
    <message>
        <source>UW ColorPreset: 12m Tiefe</source>
        <translation>12m depth</translation>
    </message>
    <message>
        <source>UW ColorPreset: 16m Tiefe</source>
        <translation>16m depth</translation>
    </message>
    <message>
        <source>UW ColorPreset: 25m Tiefe</source>
        <translation>25m depth</translation>
    </message>
    <message>
        <source>UW ColorPreset: 5m Tiefe + Spitzlichter</source>
        <translation>5m depth + highlights</translation>
    </message>
    <message>
        <source>UW ColorPreset: 12m Tiefe + Spitzlichter</source>
        <translation>12m depth + highlights</translation>
    </message>
    <message>
        <source>UW ColorPreset: 16m Tiefe + Spitzlichter</source>
        <translation>16m depth + highlights</translation>
    </message>
    <message>
        <source>UW ColorPreset: 25m Tiefe + Spitzlichter</source>
        <translation>25m depth + highlights</translation>
    </message>
    <message>
        <source>UW RiziPreset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UW RiziPreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe verstärken</source>
        <translation>Stronger colour</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe deutlich verstärken</source>
        <translation>Much stronger colour</translation>
    </message>
    <message>
        <source>UW RiziPreset: Farbe reduzieren</source>
        <translation>Less colour</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details erhöhen</source>
        <translation>More detail</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details deutlich erhöhen</source>
        <translation>Much more detail</translation>
    </message>
    <message>
        <source>UW RiziPreset: Details reduzieren</source>
        <translation>Less detail</translation>
    </message>
    <message>
        <source>UW RiziPreset: Intensiv</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>UW RiziPreset: Sehr Intensiv</source>
        <translation>Very intensive</translation>
    </message>
    <message>
        <source>UW RiziPreset: Leuchtend</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>UW PalettePreset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>UW PalettePreset: Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>UW PalettePreset: Warme Farben verstärken</source>
        <translation>Stronger warm colours</translation>
    </message>
    <message>
        <source>UW PalettePreset: Warme Farben reduzieren</source>
        <translation>Fewer warm colours</translation>
    </message>
    <message>
        <source>UW PalettePreset: Kühle Farben verstärken</source>
        <translation>Stronger cool colours</translation>
    </message>
    <message>
        <source>UW PalettePreset: Kühle Farben reduzieren</source>
        <translation>Fewer cool colours</translation>
    </message>
    <message>
        <source>UW PalettePreset: Intensives Blau</source>
        <translation>Intensive blue</translation>
    </message>
    <message>
        <source>UW PalettePreset: Reduziertes Blau</source>
        <translation>Reduced blue</translation>
    </message>
    <message>
        <source>UW Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>tooltip UnderWater Import</source>
        <translation>Loads underwater settings from a file.</translation>
    </message>
    <message>
        <source>UW Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>tooltip UnderWater Export</source>
        <translation>Saves the underwater settings to a file.</translation>
    </message>
    <message>
        <source>My Underwater File</source>
        <translation>My Underwater File</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unterwasser-Einstellungen unverändert</source>
        <translation>Underwater settings unchanged</translation>
    </message>
    <message>
        <source>Die aktuellen Unterwasser-Einstellungen sind unverändert, somit ergibt ein Export keinen Sinn.</source>
        <translation>The current underwater settings are unchanged, so there is nothing to export.</translation>
    </message>
    <message>
        <source>Unterwasserdatei speichern</source>
        <translation>Save underwater file</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei konnte nicht geschrieben werden.</source>
        <translation>The underwater file could not be written.</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei wurde erfolgreich exportiert.</source>
        <translation>The underwater file was exported successfully.</translation>
    </message>
    <message>
        <source>Unterwasserdatei importieren</source>
        <translation>Import underwater file</translation>
    </message>
    <message>
        <source>Unterwasserdatei inkompatibel</source>
        <translation>Underwater file incompatible</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei konnte aufgrund von Inkompatibilität nicht importiert werden.</source>
        <translation>The underwater file could not be imported because it is incompatible.</translation>
    </message>
    <message>
        <source>Import erfolgreich</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>Die Unterwasserdatei wurde erfolgreich importiert.</source>
        <translation>The underwater file was imported successfully.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the comparison of the source image and the result.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Comparison view</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Resets the colour filter: no filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter: every colour equally bright.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: bright red, dark blue sky.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: lighter skin, darker sky.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: more contrast between sky and clouds.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: lighter foliage.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter: bright water and sky.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: bright sky, darker red.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter: bright violet and blue.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: every tone mapper works once.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: every tone mapper works twice.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: every tone mapper works three times.</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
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
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare all film types in the variant browser</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Reset the film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choose a film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the filters</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the filters</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film type</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal denoising</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Switches the optimal denoising on or off</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Shifts the denoising away from its optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Switches the optimal tonal value on or off</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Shifts the tonal value away from its optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Switches the optimal clarity on or off</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Shifts the clarity away from its optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal vibrance</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Switches the optimal colour vibrance on or off</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Shifts the colour vibrance away from its optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Switches the optimal sharpness on or off</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Shifts the sharpness away from its optimum</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimises denoising, tonal value, clarity, colour vibrance and sharpness</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare all optimisation types in the variant browser</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The type of the optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Deletes all trends</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches all optimisations on</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches all optimisations off</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>The opacity of all optimisations</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be deleted?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch on optimisations?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimisation assistant&apos;s presets, the tonal value and clarity optimisations should be active. Do you want to activate these optimisations?</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>RAW development converts the camera&apos;s raw data into an image before any further processing.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>The selective painter applies corrections only to the areas you paint.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>The stencil painter removes scratches and sensor dirt that you mark in the image.</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dirt</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Post-processing preset A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Post-processing preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>The current image processed with preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>The current image processed with preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>The current image processed with the combination: the effects of preset A followed by those of preset B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Save the combination as a new user preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combine presets&lt;/h3&gt;&lt;p&gt;Choose preset A and preset B. The combination applies the effects of preset A followed by those of preset B; all three are shown with the current image. &quot;Combine&quot; asks for a name and adds the combination to the presets as a new user preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die kombinierte Voreinstellung konnte nicht gespeichert werden.</source>
        <translation>The combined preset could not be saved.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Opens the preset browser: every visible preset side by side</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Shows only the presets whose name or search tags contain this text</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choose a search tag of the presets</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Own search</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>No search tag</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the picture to apply this preset to the image</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget lumvexvideo</source>
        <translation>The presets: every box shows the current image with one look. Click a picture to apply its look; type into the search field to find looks by name or tag.</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Das Preset konnte nicht nach &quot;%1&quot; geschrieben werden.</source>
        <translation>The preset could not be written to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel the calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop creating the gallery?</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Diese Dateien der Galerie konnten nicht geschrieben werden:</source>
        <translation>These files of the gallery could not be written:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty Selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are currently selected</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many Images to Calculate</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are currently active for the browser. Do you really want them all calculated?</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Time elapsed: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Estimated time left: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred; read the log or continue</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>being estimated</translation>
    </message>
    <message>
        <source>Es ist eine Warnung aufgetreten, Protokoll lesen oder fortfahren</source>
        <translation>A warning has been given; read the log or continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghosting correction</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show window</translation>
    </message>
    <message>
        <source>RAW-Entwicklung lumvexvideo</source>
        <translation>RAW development lumvexvideo</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The alignment mode ultra leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow lumvexvideo Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow lumvexvideo VERSION_NORMAL</source>
        <translation>&lt;p&gt;These options decide how a newly loaded image is prepared: colour space and white balance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior shots</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botany</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Waters</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of motif of the image.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scales a newly loaded image.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Scale in percent of the pixel count</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>The filter that rescales the image</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts a newly loaded image into another colour space.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB colour space</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB colour space</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>The target colour space</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Balances the colours of a newly loaded image to the light it was taken in.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light sources with their colour temperature</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin; click or drag on the strip below to pick one</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options of RAW files</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normalises the colours of a RAW file automatically.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Camera display matching</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the brightness of a RAW file to the preview the camera showed.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises a RAW file automatically.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turns the image upright by its EXIF orientation.</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Removes noise from a newly loaded image.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Quality normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normal denoising quality</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Quality high</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>High denoising quality</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Quality ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Highest denoising quality</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the denoising</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>denoise dark images more</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images are denoised more strongly.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes hot pixels.</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposure of a newly loaded image.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimises the exposure of the series.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimises the colours of dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in the highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Brings out details in the highlights.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use the original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Uses the original sensor data of a RAW file.</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of a series.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Quality fast</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>High alignment quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Ultra alignment quality</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Quality ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Highest alignment quality; takes very long</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB size 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Size of the median threshold bitmaps of the alignment</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatic cropping of aligned images</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops aligned images to their common area.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Reduces artefacts of the alignment</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects a displacement.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects a rotation of the camera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects a zoom of the camera.</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects movement, shear and rotation.</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects micro-details.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Search radius of the alignment</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use the genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches with a genetic algorithm.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving objects.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Uses a local reference bitmap.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of scene for the local reference</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensity of the ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Ghost maps wrap around horizontally, as in a panorama.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset to the default values</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window before every load</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>All manufacturers</translation>
    </message>
    <message>
        <source>Im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Load video</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open the result image in an external program</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export the exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set an undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Return to the undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline on or off</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping / post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset the window layout</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram on or off</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Hide or show the interface</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the comparison radar</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Go to the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Go to the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress the view</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Other commands of the main window</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Algorithm browser</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Saves this list as shortcuts.html in your user folder and opens it in your web browser, for printing or keeping.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the list of keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the statistics.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise style</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Rounded design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rounded corners for buttons, boxes and fields.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Use the chosen colour and close the window.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Close the window without changing the style.</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag to pick the interface colour</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen interface colour</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Bright design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Show the colour field&apos;s brighter colours</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Select a Tone-Mapping Style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Gritty</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline Window</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Loads this undo point.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Edits the note of this undo point.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Deletes this undo point.</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter a note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete an undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window at every program start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window.</translation>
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
        <translation>Finish editing and hand the result back to Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish editing and hand the result back to Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish editing and hand the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>End the program without handing back a result.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone Mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresses the dynamic range by attenuating large luminance gradients while keeping fine detail.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radius of the neighbourhood the tone mapping looks at.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Strength of the tone mapping.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Light compression</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are compressed.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Emphasis of large structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Emphasis of fine structures.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Curve that limits the effect to chosen brightness ranges.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Blend mode and opacity with which the result is laid over the image.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Areas of the image the operator works on.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone Mapping Mean</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tone mapping around the logarithmic mean luminance of the neighbourhood.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone Mapping Mean Exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tone mapping with an exponent taken from the mean luminance of the neighbourhood.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone Mapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tone mapping with an S-shaped curve around the local mean luminance.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone Mapping Surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tone mapping that stresses the difference from the local mean for a surreal look.</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tone Mapping Quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Tone mapping by the ratio of each pixel to the local mean luminance.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tone Mapping Gradient Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tone mapping guided by the local luminance gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tone Mapping Constant Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Tone mapping with an even gradient compression over the whole image.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tone Mapping Mean Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Tone mapping from the local mean luminance and its gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tone Mapping Intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Strong local tone mapping with pronounced detail.</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tone Mapping Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Retinex tone mapping: evens out illumination over several scales.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Quality of the calculation; higher values take longer.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone Mapping Colour Constancy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex tone mapping of the luminance that keeps the colours constant.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Raises the contrast of fine and medium details against their surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Size of the surroundings each pixel is compared with.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>How strongly the local contrast is raised; negative values soften it.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Limits the effect to chosen brightness ranges.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local Contrast (Mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Raises the local contrast only where a detail mask finds structure.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenstärke</source>
        <translation>How much detail the mask needs before the effect applies.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskenglättung</source>
        <translation>Softens the edges of the detail mask.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenHelligkeit</source>
        <translation>Brightens or darkens the mask, widening or narrowing where the effect applies.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskenInvers</source>
        <translation>Applies the effect where the mask finds no structure.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast MaskeShow</source>
        <translation>Shows the detail mask over the image.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gives the picture the light and colour of a chosen hour of the day.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gives the picture the colours of a chosen day of the year.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative Tone Mapping Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Applies the operator “Iterative Tone Mapping Contrast” to the image.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative Tone Mapping Brilliance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Applies the operator “Iterative Tone Mapping Brilliance” to the image.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove Mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Applies the operator “Remove Mask” to the image.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Applies the operator “Mask - Details” to the image.</translation>
    </message>
    <message>
        <source>tooltip MA Details</source>
        <translation>Sets “Details” for “Mask - Details”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Sets “Smooth mask”, from “0” to “50”.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Sets “Add luminance”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Sets “Invert mask”.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Sets “Show mask”, from “0” to “100”.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Applies the operator “Mask - Luminance” to the image.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz</source>
        <translation>Sets “Luminance” for “Mask - Luminance”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - Saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Applies the operator “Mask - Saturation” to the image.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip MA Sättigung</source>
        <translation>Sets “Saturation” for “Mask - Saturation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - Hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Applies the operator “Mask - Hue” to the image.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip MA Toleranz</source>
        <translation>Sets “Tolerance” for “Mask - Hue”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip MA Farbton</source>
        <translation>Picks the colour “Hue” for “Mask - Hue”.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - Highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Applies the operator “Mask - Highlights” to the image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip MA Lichter</source>
        <translation>Sets “Highlights” for “Mask - Highlights”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - Shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Applies the operator “Mask - Shadows” to the image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip MA Schatten</source>
        <translation>Sets “Shadows” for “Mask - Shadows”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - Red Share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Applies the operator “Mask - Red Share” to the image.</translation>
    </message>
    <message>
        <source>tooltip MA Farbanteil Stärke</source>
        <translation>Sets “Strength”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - Green Share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Applies the operator “Mask - Green Share” to the image.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - Blue Share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Applies the operator “Mask - Blue Share” to the image.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Applies the operator “Mask - MinMax” to the image.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black Point</translation>
    </message>
    <message>
        <source>tooltip MA Schwarzpunkt</source>
        <translation>Sets “Black Point” for “Mask - MinMax”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White Point</translation>
    </message>
    <message>
        <source>tooltip MA Weißpunkt</source>
        <translation>Sets “White Point” for “Mask - MinMax”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - Curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Applies the operator “Mask - Curve” to the image.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Shapes the curve “Luminance” for “Mask - Curve”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - Midtones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Applies the operator “Mask - Midtones” to the image.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltöne</source>
        <translation>Sets “Midtones” for “Mask - Midtones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - Non-Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Applies the operator “Mask - Non-Details” to the image.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Non-Details</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails</source>
        <translation>Sets “Non-Details” for “Mask - Non-Details”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask - Skin Tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Applies the operator “Mask - Skin Tones” to the image.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Skin Tones</translation>
    </message>
    <message>
        <source>tooltip MA Hauttöne</source>
        <translation>Sets “Skin Tones”, from “few” to “many”.</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Masked Denoise Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Applies the operator “Masked Denoise Luminance (HD)” to the image.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Schärfe</source>
        <translation>Sets “Sharpness” for “Masked Denoise Luminance (HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Qualität</source>
        <translation>Sets “Quality” for “Masked Denoise Luminance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenstärke</source>
        <translation>Sets “Details” for “Masked Denoise Luminance (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskenglättung</source>
        <translation>Sets “Smooth mask” for “Masked Denoise Luminance (HD)”, from “0” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenHelligkeit</source>
        <translation>Sets “Add luminance” for “Masked Denoise Luminance (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskenInvers</source>
        <translation>Sets “Invert mask” for “Masked Denoise Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD MaskeShow</source>
        <translation>Sets “Show mask” for “Masked Denoise Luminance (HD)”, from “0” to “100”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Masked Denoise Luminance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masked Sharpen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Applies the operator “Masked Sharpen Luminance (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Sets “Strength” for “Masked Sharpen Luminance (HD)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Sets “Quality” for “Masked Sharpen Luminance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenstärke</source>
        <translation>Sets “Details” for “Masked Sharpen Luminance (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskenglättung</source>
        <translation>Sets “Smooth mask” for “Masked Sharpen Luminance (HD)”, from “0” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenHelligkeit</source>
        <translation>Sets “Add luminance” for “Masked Sharpen Luminance (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskenInvers</source>
        <translation>Sets “Invert mask” for “Masked Sharpen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen MaskeShow</source>
        <translation>Sets “Show mask” for “Masked Sharpen Luminance (HD)”, from “0” to “100”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Masked Sharpen Luminance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Remove Colour Clouds</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Applies the operator “Remove Colour Clouds” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Sets “Radius” for “Remove Colour Clouds”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Sets “Strength” for “Remove Colour Clouds”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Shapes the curve “Masking” for “Remove Colour Clouds”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Applies the operator “Dither (Floyd-Steinberg)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Sets “Strength” for “Dither (Floyd-Steinberg)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Applies the operator “Denoise (Banding)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Radius</source>
        <translation>Sets “Radius” for “Denoise (Banding)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Intensität</source>
        <translation>Sets “Strength” for “Denoise (Banding)”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseBanding Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Banding)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge Enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Applies the operator “Edge Enhancer” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Sets “Radius” for “Edge Enhancer”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation>Sets “Macro detail” for “Edge Enhancer”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Sets “Micro detail” for “Edge Enhancer”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Shapes the curve “Masking” for “Edge Enhancer”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue Edge Enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Applies the operator “Hue Edge Enhancer” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Sets “Radius” for “Hue Edge Enhancer”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Sets “Macro detail” for “Hue Edge Enhancer”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Sets “Micro detail” for “Hue Edge Enhancer”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Picks the colour “Hue” for “Hue Edge Enhancer”.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Applies the operator “Sharpen” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Stärke</source>
        <translation>Sets “Strength” for “Sharpen”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH Schärfen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Applies the operator “Sharpen Luminance (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Sets “Strength” for “Sharpen Luminance (HD)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Sets “Quality” for “Sharpen Luminance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen Luminance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Applies the operator “Denoise” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Applies the operator “Denoise (Median)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise (Median)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenMedian Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Median)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise Sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Applies the operator “Denoise Sky” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Sets “Radius” for “Denoise Sky”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Sky”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky Colour</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Himmelfarbe</source>
        <translation>Picks the colour “Sky Colour” for “Denoise Sky”.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Applies the operator “Denoise (Min-Max)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise (Min-Max)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Min-Max)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (Iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Applies the operator “Denoise (Iterative)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Radius</source>
        <translation>Sets “Radius” for “Denoise (Iterative)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Iterationen</source>
        <translation>Sets “Iterations” for “Denoise (Iterative)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise (Iterative)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Iterative)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Denoise Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Applies the operator “Denoise Luminance (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Luminance (HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Qualität</source>
        <translation>Sets “Quality” for “Denoise Luminance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Luminance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce Artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Applies the operator “Reduce Artefacts” to the image.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Sets “Correction” for “Reduce Artefacts”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Sets “Scatter” for “Reduce Artefacts”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation>Sets “Dither” for “Reduce Artefacts”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce Motion Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Applies the operator “Reduce Motion Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Sets “Strength” for “Reduce Motion Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Draws the line “Direction” in the image for “Reduce Motion Blur”.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Reduce Motion Blur”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Applies the operator “Erosion” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Radius</source>
        <translation>Sets “Radius” for “Erosion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Schärfe</source>
        <translation>Sets “Sharpness” for “Erosion”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip EH Erosion Maskierung</source>
        <translation>Shapes the curve “Masking” for “Erosion”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Applies the operator “Dilation” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Radius</source>
        <translation>Sets “Radius” for “Dilation”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Schärfe</source>
        <translation>Sets “Sharpness” for “Dilation”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip EH Dilatation Maskierung</source>
        <translation>Shapes the curve “Masking” for “Dilation”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Applies the operator “Offset” to the image.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Sets “Horizontal” for “Offset”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Sets “Vertical” for “Offset”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Applies the operator “Dissolve” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Sets “Radius” for “Dissolve”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Sets “Randomness” for “Dissolve”.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Sets “Smoothing” for “Dissolve”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror Left-Right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Applies the operator “Mirror Left-Right” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelung Richtung</source>
        <translation>Sets “Direction”.</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelung Position</source>
        <translation>Picks the point “Position” in the image.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror Top-Bottom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Applies the operator “Mirror Top-Bottom” to the image.</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Level Horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Applies the operator “Level Horizon” to the image.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc Minutes</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Bogenminuten</source>
        <translation>Sets “Arc Minutes” for “Level Horizon”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation>Sets “Zoom” for “Level Horizon”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Level Horizon”.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Applies the operator “Rotation” to the image.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Sets “Angle” for “Rotation”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Sets “Twist” for “Rotation”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Sets “Zoom” for “Rotation”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Rotation”.</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink Subject</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Applies the operator “Shrink Subject” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Sets “Zoom” for “Shrink Subject”, from “halved” to “1:1”.</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Shrink Subject”.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct Perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Applies the operator “Correct Perspective” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Sets “Vertical” for “Correct Perspective”.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Sets “Horizontal” for “Correct Perspective”.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Sets “Zoom” for “Correct Perspective”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Correct Perspective”.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Applies the operator “Magnet” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Sets “Strength” for “Magnet”, from “attract” to “repel”.</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Sets “Size” for “Magnet”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Sets “Zoom” for “Magnet”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Magnet”.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens Correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Applies the operator “Lens Correction” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Sets “Strength” for “Lens Correction”, from “Barrel” to “Pincushion”.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Picks the point “Position” in the image for “Lens Correction”.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Applies the operator “Airbag” to the image.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Sets “Distortion” for “Airbag”, from “none” to “high”.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Sets “Zoom” for “Airbag”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Picks the point “Position” in the image for “Airbag”.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Applies the operator “Twirl” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Sets “Size” for “Twirl”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Sets “Twist” for “Twirl”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Sets “Zoom” for “Twirl”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Twirl”.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Adjust Exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Applies the operator “Adjust Exposure” to the image.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Belichtung</source>
        <translation>Sets “Exposure” for “Adjust Exposure”, from “-10 EV” to “10 EV”.</translation>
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
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>tooltip LI ExposureValue Justieren</source>
        <translation>Sets “Fine-tune” for “Adjust Exposure”, from “-1 EV” to “1 EV”.</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Applies the operator “Normalise” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI Normalisieren Schatten</source>
        <translation>Sets “Shadows” for “Normalise”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip LI Normalisieren Lichter</source>
        <translation>Sets “Highlights” for “Normalise”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce Haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Applies the operator “Reduce Haze” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Sets “Strength” for “Reduce Haze”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover Highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Applies the operator “Recover Highlights” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Sets “Strength” for “Recover Highlights”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Sets “Smoothing” for “Recover Highlights”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Sets “Contrast” for “Recover Highlights”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White Correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Applies the operator “White Correction” to the image.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißWeiß</source>
        <translation>Sets “White” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Sets “Cyan” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Sets “Magenta” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Sets “Yellow” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzSchwarz</source>
        <translation>Sets “Black” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Sets “Cyan” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Sets “Magenta” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Sets “Yellow” for “White Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Applies the operator “Brightness Gradient” to the image.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Sets “Brightness” for “Brightness Gradient”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Sets “Softness” for “Brightness Gradient”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Draws the line “Position” in the image for “Brightness Gradient”.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Applies the operator “Soft Details” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Sets “Smoothing” for “Soft Details”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Sets “Details” for “Soft Details”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Shapes the curve “Masking” for “Soft Details”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge Light Distribution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Applies the operator “Edge Light Distribution” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Sets “Smoothing” for “Edge Light Distribution”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Sets “Strength” for “Edge Light Distribution”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Sets “Left” for “Edge Light Distribution”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Sets “Right” for “Edge Light Distribution”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Sets “Top” for “Edge Light Distribution”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Sets “Bottom” for “Edge Light Distribution”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Shapes the curve “Masking” for “Edge Light Distribution”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic Brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Applies the operator “Dynamic Brightness” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Intensität</source>
        <translation>Sets “Strength” for “Dynamic Brightness”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip LI DynamicLuminance Kompression</source>
        <translation>Sets “Compression” for “Dynamic Brightness”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic Black/White Point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Applies the operator “Automatic Black/White Point” to the image.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted Black/White Point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Applies the operator “Weighted Black/White Point” to the image.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Sets “Spread” for “Weighted Black/White Point”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness Contrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Applies the operator “Brightness Contrast Gamma” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Helligkeit</source>
        <translation>Sets “Brightness” for “Brightness Contrast Gamma”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Kontrast</source>
        <translation>Sets “Contrast” for “Brightness Contrast Gamma”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Gamma</source>
        <translation>Sets “Gamma Correction” for “Brightness Contrast Gamma”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI BasicTools Maskierung</source>
        <translation>Shapes the curve “Masking” for “Brightness Contrast Gamma”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram Equalisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Applies the operator “Histogram Equalisation” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI HistogramEqualize Stärke</source>
        <translation>Sets “Strength” for “Histogram Equalisation”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust Highlights/Shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Applies the operator “Adjust Highlights/Shadows” to the image.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip Highlights</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAbschneiden</source>
        <translation>Sets “Clip Highlights” for “Adjust Highlights/Shadows”, from “50%” to “100%”.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip Shadows</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAbschneiden</source>
        <translation>Sets “Clip Shadows” for “Adjust Highlights/Shadows”, from “0%” to “50%”.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust Highlights</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow LichterAnpassen</source>
        <translation>Sets “Adjust Highlights” for “Adjust Highlights/Shadows”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust Shadows</translation>
    </message>
    <message>
        <source>tooltip LI LightShadow SchattenAnpassen</source>
        <translation>Sets “Adjust Shadows” for “Adjust Highlights/Shadows”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light Tuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Applies the operator “Light Tuner” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Radius</source>
        <translation>Sets “Radius” for “Light Tuner”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light Sharpness</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Lichtschärfe</source>
        <translation>Sets “Light Sharpness” for “Light Tuner”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI LightTuner Position</source>
        <translation>Picks the point “Position” in the image for “Light Tuner”.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual Black/White Point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Applies the operator “Manual Black/White Point” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Sets “Black Point” for “Manual Black/White Point”, from “black” to “50%”.</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Sets “White Point” for “Manual Black/White Point”, from “50%” to “white”.</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust Percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Applies the operator “Adjust Percentiles” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Sets “Shadows” for “Adjust Percentiles”, from “0%” to “33%”.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Sets “Midtones” for “Adjust Percentiles”, from “33%” to “67%”.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Sets “Highlights” for “Adjust Percentiles”, from “67%” to “100%”.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Applies the operator “Vignetting” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Intensität</source>
        <translation>Sets “Strength” for “Vignetting”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Schärfe</source>
        <translation>Sets “Sharpness” for “Vignetting”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Seitenverhältnis</source>
        <translation>Sets “Aspect Ratio” for “Vignetting”, from “Circle” to “Subject”.</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Position</source>
        <translation>Picks the point “Position” in the image for “Vignetting”.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Picks the colour “Hue” for “Vignetting”.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Applies the operator “Tone Curve” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Shapes the curve “Tone Curve” for “Tone Curve”.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone Curve (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Applies the operator “Tone Curve (logarithmic)” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI LogGradation spline</source>
        <translation>Shapes the curve “Tone Curve” for “Tone Curve (logarithmic)”.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale Conversion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Applies the operator “Greyscale Conversion” to the image.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Sets “Red Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Sets “Yellow Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Sets “Green Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Sets “Cyan Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Sets “Blue Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet Share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Sets “Violet Share” for “Greyscale Conversion”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add Grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Applies the operator “Add Grain” to the image.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Sets “Grain” for “Add Grain”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Sets “Smoothing” for “Add Grain”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Shapes the curve “Masking” for “Add Grain”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal Grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Applies the operator “Fractal Grain” to the image.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Stärke</source>
        <translation>Sets “ISO”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Zufall</source>
        <translation>Sets “Randomness”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Iteration</source>
        <translation>Sets “Iterations”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI FraktalesKorn Maskierung</source>
        <translation>Shapes the curve “Masking”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analog Grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Applies the operator “Analog Grain” to the image.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Typ</source>
        <translation>Sets “Type”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain ISO</source>
        <translation>Sets “ISO”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Größe</source>
        <translation>Sets “Size”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Zufall</source>
        <translation>Sets “Randomness”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Maskierung</source>
        <translation>Shapes the curve “Masking”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip LI AnalogGrain Farbton</source>
        <translation>Picks the colour “Hue”.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Applies the operator “Bleach Bypass” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Sets “Strength” for “Bleach Bypass”, from “off” to “high”.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Sets “Desaturation” for “Bleach Bypass”, from “coloured” to “colourless”.</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Shapes the curve “Masking” for “Bleach Bypass”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling Glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Applies the operator “Veiling Glare” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Sets “Radius” for “Veiling Glare”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Sets “Strength” for “Veiling Glare”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Shapes the curve “Masking” for “Veiling Glare”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Applies the operator “Local Contour” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Sets “Radius” for “Local Contour”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Sets “Strength” for “Local Contour”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Shapes the curve “Masking” for “Local Contour”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Applies the operator “Soft Contrast” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Sets “Smoothing” for “Soft Contrast”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Sets “Strength” for “Soft Contrast”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Shapes the curve “Masking” for “Soft Contrast”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Applies the operator “Normalise (RGB)” to the image.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Red Shadows</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenrot</source>
        <translation>Sets “Red Shadows” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Red Highlights</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterrot</source>
        <translation>Sets “Red Highlights” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Green Shadows</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattengrün</source>
        <translation>Sets “Green Shadows” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Green Highlights</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichtergrün</source>
        <translation>Sets “Green Highlights” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Blue Shadows</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Schattenblau</source>
        <translation>Sets “Blue Shadows” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Blue Highlights</translation>
    </message>
    <message>
        <source>tooltip CO NormalisierenRGB Lichterblau</source>
        <translation>Sets “Blue Highlights” for “Normalise (RGB)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Applies the operator “Vibrance” to the image.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Sets “Vibrance”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Shapes the curve “Masking”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic Correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Applies the operator “Chromatic Correction” to the image.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungGrün</source>
        <translation>Sets “Green Diffraction” for “Chromatic Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungBlau</source>
        <translation>Sets “Blue Diffraction” for “Chromatic Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom BeugungRot</source>
        <translation>Sets “Red Diffraction” for “Chromatic Correction”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zoom</source>
        <translation>Sets “Zoom” for “Chromatic Correction”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticZoom Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Chromatic Correction”.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct Hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Applies the operator “Correct Hue” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Sets “Hue” for “Correct Hue”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Sets “Saturation” for “Correct Hue”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Sets “Exposure” for “Correct Hue”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Sets “Tolerance” for “Correct Hue”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Picks the colour “Hue” for “Correct Hue”.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance Chrominance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Applies the operator “Balance Chrominance” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Sets “Strength” for “Balance Chrominance”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iteration</source>
        <translation>Sets “Iterations” for “Balance Chrominance”, from “1” to “20”.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Shapes the curve “Masking” for “Balance Chrominance”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Channel Curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Applies the operator “Channel Curves” to the image.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Shapes the curve “Red” for “Channel Curves”.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Shapes the curve “Green” for “Channel Curves”.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Shapes the curve “Blue” for “Channel Curves”.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Channel Curves (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Applies the operator “Channel Curves (logarithmic)” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Rot</source>
        <translation>Shapes the curve “Red” for “Channel Curves (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Grün</source>
        <translation>Shapes the curve “Green” for “Channel Curves (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip CO LogColorGradation Blau</source>
        <translation>Shapes the curve “Blue” for “Channel Curves (logarithmic)”.</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Weighted Colour Channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Applies the operator “Weighted Colour Channels” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>Sets “Spread” for “Weighted Colour Channels”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>Sets “Spread” for “Weighted Colour Channels”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>Sets “Spread” for “Weighted Colour Channels”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix Colour Channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Applies the operator “Mix Colour Channels” to the image.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-Green</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Sets “Red-Green” for “Mix Colour Channels”, from “Red” to “Green”.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-Blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Sets “Red-Blue” for “Mix Colour Channels”, from “Red” to “Blue”.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-Blue</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Sets “Green-Blue” for “Mix Colour Channels”, from “Green” to “Blue”.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour Filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Applies the operator “Colour Filter” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Farbton</source>
        <translation>Sets “Hue” for “Colour Filter”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Intensity</source>
        <translation>Sets “Strength” for “Colour Filter”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Entfärbung</source>
        <translation>Sets “Desaturation” for “Colour Filter”, from “coloured” to “colourless”.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend In Original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Applies the operator “Blend In Original” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Intensity</source>
        <translation>Sets “Strength” for “Blend In Original”, from “inverse” to “high”.</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Shapes the curve “Masking” for “Blend In Original”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic Local White Balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Applies the operator “Automatic Local White Balance” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Sets “Radius” for “Automatic Local White Balance”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Sets “Strength” for “Automatic Local White Balance”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct Chromatic Aberrations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Applies the operator “Correct Chromatic Aberrations” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Sets “Radius” for “Correct Chromatic Aberrations”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Sets “Sharpness” for “Correct Chromatic Aberrations”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Channel Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Applies the operator “Channel Gamma” to the image.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Red Gamma</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Sets “Red Gamma” for “Channel Gamma”, from “weaker” to “stronger”.</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Green Gamma</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Sets “Green Gamma” for “Channel Gamma”, from “weaker” to “stronger”.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Blue Gamma</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Sets “Blue Gamma” for “Channel Gamma”, from “weaker” to “stronger”.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour Luminosity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Applies the operator “Colour Luminosity” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Sets “Strength” for “Colour Luminosity”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Shapes the curve “Masking” for “Colour Luminosity”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in Hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Applies the operator “Mix in Hue” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Sets “Strength” for “Mix in Hue”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Picks the colour “Hue” for “Mix in Hue”.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour Temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Applies the operator “Colour Temperature” to the image.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Sets “Temperature” for “Colour Temperature”, from “cold” to “warm”.</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Shapes the curve “Masking” for “Colour Temperature”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Grey Ink</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Applies the operator “Grey Ink” to the image.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Sets “Bleaching” for “Grey Ink”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Shapes the curve “Masking” for “Grey Ink”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue Saturation Exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Applies the operator “Hue Saturation Exposure” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Sets the value, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Sets “Saturation” for “Hue Saturation Exposure”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Sets “Exposure” for “Hue Saturation Exposure”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Shapes the curve “Masking” for “Hue Saturation Exposure”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust Hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Applies the operator “Adjust Hues” to the image.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose Hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Applies the operator “Expose Hues” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Sets the value for “Expose Hues”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Tint Highlights/Shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Applies the operator “Tint Highlights/Shadows” to the image.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint Highlights</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Lichter</source>
        <translation>Sets “Tint Highlights” for “Tint Highlights/Shadows”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint Shadows</translation>
    </message>
    <message>
        <source>tooltip CO ColorLightShadow Schatten</source>
        <translation>Sets “Tint Shadows” for “Tint Highlights/Shadows”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Applies the operator “Negative” to the image.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual White Balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Applies the operator “Manual White Balance” to the image.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Picks the colour “Colour” for “Manual White Balance”.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour Balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Applies the operator “Colour Balance” to the image.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Red</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Sets “Cyan-Red” for “Colour Balance”, from “Cyan” to “Red”.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Green</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Sets “Magenta-Green” for “Colour Balance”, from “Magenta” to “Green”.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-Blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Sets “Yellow-Blue” for “Colour Balance”, from “Yellow” to “Blue”.</translation>
    </message>
    <message>
        <source>Rizi-Reflektor</source>
        <translation>Rizi Reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Applies the operator “Rizi Reflector” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Position</source>
        <translation>Picks the point “Position” in the image for “Rizi Reflector”.</translation>
    </message>
    <message>
        <source>tooltip CO Reflektor Farbe</source>
        <translation>Picks the colour “Colour” for “Rizi Reflector”.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Toning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Applies the operator “Sepia Toning” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sepia Toning”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Picks the colour “Hue” for “Sepia Toning”.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour Palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Applies the operator “Colour Palette” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Sets “Red” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Sets “Orange” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Sets “Yellow” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Sets “Green” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Sets “Sky Blue” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal Blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Sets “Royal Blue” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Sets “Purple” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Sets “Magenta” for “Colour Palette”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Applies the operator “C64 Colours” to the image.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Sets “Grid” for “C64 Colours”, from “fine” to “coarse”.</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Applies the operator “Colour Gradient” to the image.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Sets “Width” for “Colour Gradient”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Sets “Strength” for “Colour Gradient”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Draws the line “Position” in the image for “Colour Gradient”.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Picks the colour “Hue” for “Colour Gradient”.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Colour Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Applies the operator “Colour Contrast” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Sets “Radius” for “Colour Contrast”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Sets “Strength” for “Colour Contrast”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Shapes the curve “Masking” for “Colour Contrast”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red Eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Applies the operator “Red Eyes” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Sets “Correction” for “Red Eyes”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising Filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Applies the operator “Polarising Filter” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Sets “Details” for “Polarising Filter”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Sets “Highlights” for “Polarising Filter”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Sets “Colour” for “Polarising Filter”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB Point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Applies the operator “Manual RGB Point” to the image.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark Red</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Sets “Dark Red” for “Manual RGB Point”, from “black” to “50%”.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light Red</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Sets “Light Red” for “Manual RGB Point”, from “50%” to “Red”.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark Green</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Sets “Dark Green” for “Manual RGB Point”, from “black” to “50%”.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light Green</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Sets “Light Green” for “Manual RGB Point”, from “50%” to “Green”.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark Blue</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Sets “Dark Blue” for “Manual RGB Point”, from “black” to “50%”.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Sets “Light Blue” for “Manual RGB Point”, from “50%” to “Blue”.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Horizontal Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Applies the operator “Horizontal Blur” to the image.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Sets “Glow” for “Horizontal Blur”, from “matt” to “glowing”.</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>glowing</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation>Draws the line “Length” in the image for “Horizontal Blur”.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Shapes the curve “Masking” for “Horizontal Blur”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Vertical Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Applies the operator “Vertical Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Sets “Glow” for “Vertical Blur”, from “matt” to “glowing”.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Draws the line “Length” in the image for “Vertical Blur”.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Shapes the curve “Masking” for “Vertical Blur”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Applies the operator “Liquify” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Sets “Smoothing” for “Liquify”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Sets “Length” for “Liquify”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Sets “Cohesion” for “Liquify”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Applies the operator “Kirlian Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Sets “Smoothing” for “Kirlian Blur”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Sets “Length” for “Kirlian Blur”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Sets “Cohesion” for “Kirlian Blur”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Applies the operator “Kirlian Glow” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Sets “Smoothing” for “Kirlian Glow”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Sets “Length” for “Kirlian Glow”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Sets “Glow” for “Kirlian Glow”, from “matt” to “glowing”.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Sets “Original” for “Kirlian Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Sets “Base” for “Kirlian Glow”, from “bright” to “dark”.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Sets “Cohesion” for “Kirlian Glow”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Sets “Unrest” for “Kirlian Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Picks the colour “Hue” for “Kirlian Glow”.</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Applies the operator “Neon Glow” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Sets “Strength” for “Neon Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Sets “Softness” for “Neon Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Sets “Darken” for “Neon Glow”, from “bright” to “dark”.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Picks the colour “Hue” for “Neon Glow”.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image Bloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Applies the operator “Image Bloom” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Sets “Radius” for “Image Bloom”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Sets “Strength” for “Image Bloom”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Sets “Temperature” for “Image Bloom”, from “cold” to “warm”.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Shapes the curve “Masking” for “Image Bloom”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-Preserving Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Applies the operator “Edge-Preserving Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Sets “Radius” for “Edge-Preserving Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Sets “Sharpness” for “Edge-Preserving Blur”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Shapes the curve “Masking” for “Edge-Preserving Blur”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Applies the operator “Gaussian Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO GaussSmooth Radius</source>
        <translation>Sets “Radius” for “Gaussian Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Applies the operator “Aura” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Sets “Radius” for “Aura”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Sets “Strength” for “Aura”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Sets “Darken” for “Aura”, from “bright” to “dark”.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Channel Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Applies the operator “Channel Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Sets “Radius” for “Channel Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Rotanteil</source>
        <translation>Sets “Red Share” for “Channel Blur”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Grünanteil</source>
        <translation>Sets “Green Share” for “Channel Blur”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blauanteil</source>
        <translation>Sets “Blue Share” for “Channel Blur”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Applies the operator “Hue Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Sets “Radius” for “Hue Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>Sets “Sharpness” for “Hue Blur”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Picks the colour “Hue” for “Hue Blur”.</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Radial Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Applies the operator “Radial Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Sets “Length” for “Radial Blur”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Sets “Angle” for “Radial Blur”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Applies the operator “Focus” to the image.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Sets “Blur” for “Focus”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Sets “Radius” for “Focus”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Picks the point “Centre” in the image for “Focus”.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Applies the operator “Light Bokeh” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Sets “Type”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Sets “Blur”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Sets “Angle”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Sets “Glow”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Sets “Saturation”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Sets “Precision”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Applies the operator “Warp” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Sets “Length” for “Warp”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Sets “Glow” for “Warp”, from “matt” to “glowing”.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Warp”.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Shapes the curve “Masking” for “Warp”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Applies the operator “Directional Blur” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Sets “Glow” for “Directional Blur”, from “matt” to “glowing”.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Draws the line “Direction” in the image for “Directional Blur”.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Shapes the curve “Masking” for “Directional Blur”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense Glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Applies the operator “Intense Glow” to the image.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Sets “Smoothing” for “Intense Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Sets “Glow” for “Intense Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Shapes the curve “Masking” for “Intense Glow”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Applies the operator “Reflection” to the image.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Sets “Strength” for “Reflection”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Sets “Angle” for “Reflection”, from “1:1” to “flat”.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Sets “Refraction” for “Reflection”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Picks the point “Horizon” in the image for “Reflection”.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush Drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Applies the operator “Brush Drawing” to the image.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Sets “Brush” for “Brush Drawing”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Sets “Sharpness” for “Brush Drawing”, from “fine” to “coarse”.</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust Tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Applies the operator “Adjust Tones” to the image.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>deep shadows</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance deepshadow</source>
        <translation>Sets “deep shadows” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance shadow</source>
        <translation>Sets “Shadows” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>bright shadows</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightshaow</source>
        <translation>Sets “bright shadows” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dark midtones</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darkmidtone</source>
        <translation>Sets “dark midtones” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>bright midtones</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightmidtone</source>
        <translation>Sets “bright midtones” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dark highlights</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance darklight</source>
        <translation>Sets “dark highlights” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance light</source>
        <translation>Sets “Highlights” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>bright highlights</translation>
    </message>
    <message>
        <source>tooltip LI AdjustLuminance brightlight</source>
        <translation>Sets “bright highlights” for “Adjust Tones”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (automatic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Applies the operator “RGB Transformation (automatic)” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Helligkeit</source>
        <translation>Sets “Brightness” for “RGB Transformation (automatic)”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO AutoRGBTransform Iterationen</source>
        <translation>Sets “Iterations” for “RGB Transformation (automatic)”, from “5” to “11”.</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Expose Centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Applies the operator “Expose Centre” to the image.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Mitte</source>
        <translation>Sets “Centre” for “Expose Centre”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Ränder</source>
        <translation>Sets “Edges” for “Expose Centre”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Sets “Aspect” for “Expose Centre”, from “Circle” to “Subject”.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Position</source>
        <translation>Picks the point “Position” in the image for “Expose Centre”.</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour Scheme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Applies the operator “Colour Scheme” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Sets “Type” for “Colour Scheme”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>Sets “Strength” for “Colour Scheme”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Sets “Brightness” for “Colour Scheme”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Sets “Contrast” for “Colour Scheme”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>Sets “Colour” for “Colour Scheme”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>Sets “Sky Blue” for “Colour Scheme”, from “blue” to “tinted”.</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation>tinted</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation>Sets “Skin Tones” for “Colour Scheme”, from “Skin” to “tinted”.</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Even Out Brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Applies the operator “Even Out Brightness” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Stärke</source>
        <translation>Sets “Strength” for “Even Out Brightness”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Glättung</source>
        <translation>Sets “Smoothing” for “Even Out Brightness”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Helligkeit</source>
        <translation>Sets “Brightness” for “Even Out Brightness”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base Colour</translation>
    </message>
    <message>
        <source>tooltip LI FlattenLuminance Basisfarbe</source>
        <translation>Picks the colour “Base Colour” for “Even Out Brightness”.</translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Highlight Recovery</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Applies the operator “Highlight Recovery” to the image.</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Iteration</source>
        <translation>Sets “Iteration” for “Highlight Recovery”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Stärke</source>
        <translation>Sets “Strength” for “Highlight Recovery”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightProtect Farbe</source>
        <translation>Sets “Colour” for “Highlight Recovery”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Applies the operator “Luminance Contrast” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Sets “Strength” for “Luminance Contrast”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Sets “Details” for “Luminance Contrast”, from “fine” to “large”.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Sets “Brightness” for “Luminance Contrast”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Shapes the curve “Masking” for “Luminance Contrast”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastel Colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Applies the operator “Pastel Colours” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Stärke</source>
        <translation>Sets “Strength” for “Pastel Colours”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detail Depth</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailtiefe</source>
        <translation>Sets “Detail Depth” for “Pastel Colours”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detail Size</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Detailgröße</source>
        <translation>Sets “Detail Size” for “Pastel Colours”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Applies the operator “RGB Transformation” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktR</source>
        <translation>Sets “Black Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaR</source>
        <translation>Sets “Gamma” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktR</source>
        <translation>Sets “White Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktG</source>
        <translation>Sets “Black Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaG</source>
        <translation>Sets “Gamma” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktG</source>
        <translation>Sets “White Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktB</source>
        <translation>Sets “Black Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaB</source>
        <translation>Sets “Gamma” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktB</source>
        <translation>Sets “White Point” for “RGB Transformation”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Channel Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Applies the operator “Channel Sigmoid” to the image.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red Value</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotwert</source>
        <translation>Sets “Red Value” for “Channel Sigmoid”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotstärke</source>
        <translation>Sets “Spread” for “Channel Sigmoid”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green Value</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünwert</source>
        <translation>Sets “Green Value” for “Channel Sigmoid”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünstärke</source>
        <translation>Sets “Spread” for “Channel Sigmoid”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue Value</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blauwert</source>
        <translation>Sets “Blue Value” for “Channel Sigmoid”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blaustärke</source>
        <translation>Sets “Spread” for “Channel Sigmoid”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (Smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Applies the operator “Vibrance (Smart)” to the image.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrate Colour Values</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Applies the operator “Calibrate Colour Values” to the image.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Rot</source>
        <translation>Sets “Red” for “Calibrate Colour Values”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Grün</source>
        <translation>Sets “Green” for “Calibrate Colour Values”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Blau</source>
        <translation>Sets “Blue” for “Calibrate Colour Values”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Luminanz</source>
        <translation>Sets “Luminance” for “Calibrate Colour Values”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Glättung</source>
        <translation>Sets “Smoothing” for “Calibrate Colour Values”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Anzeige</source>
        <translation>Sets “Display” for “Calibrate Colour Values”.</translation>
    </message>
    <message>
        <source>tooltip CO ToneCalibrate Farbton</source>
        <translation>Picks the colour “Hue” for “Calibrate Colour Values”.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (Colour)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Applies the operator “Denoise (Colour)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Sets “Radius” for “Denoise (Colour)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>Sets “Strength” for “Denoise (Colour)”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Colour)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (Smooth Areas)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Applies the operator “Denoise (Smooth Areas)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Sets “Radius” for “Denoise (Smooth Areas)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>Sets “Strength” for “Denoise (Smooth Areas)”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Smooth Areas)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Applies the operator “Denoise (Gap Fill)” to the image.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Grenzwert</source>
        <translation>Sets “Threshold” for “Denoise (Gap Fill)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Iterationen</source>
        <translation>Sets “Iterations” for “Denoise (Gap Fill)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Glätten</source>
        <translation>Sets “Smooth” for “Denoise (Gap Fill)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH EntrauschenGapfill Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Gap Fill)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Denoise Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Applies the operator “Denoise Chrominance (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Chrominance (HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Qualität</source>
        <translation>Sets “Quality” for “Denoise Chrominance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Chrominance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Denoise Luminance (HD iter)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Applies the operator “Denoise Luminance (HD iter)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Luminance (HD iter)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Qualität</source>
        <translation>Sets “Quality” for “Denoise Luminance (HD iter)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Iterationen</source>
        <translation>Sets “Iterations” for “Denoise Luminance (HD iter)”, from “1” to “200”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumIterHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Luminance (HD iter)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Denoise Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Applies the operator “Denoise Luminance (U2HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Luminance (U2HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Qualität</source>
        <translation>Sets “Quality” for “Denoise Luminance (U2HD)”, from “1” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumU2HD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Luminance (U2HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Denoise Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Applies the operator “Denoise Luminance (UHD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Luminance (UHD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Qualität</source>
        <translation>Sets “Quality” for “Denoise Luminance (UHD)”, from “11” to “20”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseLumUHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Luminance (UHD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Applies the operator “Restore Details” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Radius</source>
        <translation>Sets “Radius” for “Restore Details”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Intensität</source>
        <translation>Sets “Strength” for “Restore Details”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Maskierung</source>
        <translation>Shapes the curve “Masking” for “Restore Details”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Denoise Chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Applies the operator “Denoise Chrominance (U2HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Chrominance (U2HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Qualität</source>
        <translation>Sets “Quality” for “Denoise Chrominance (U2HD)”, from “1” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Chrominance (U2HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Denoise Chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Applies the operator “Denoise Chrominance (UHD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise Chrominance (UHD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Qualität</source>
        <translation>Sets “Quality” for “Denoise Chrominance (UHD)”, from “11” to “20”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise Chrominance (UHD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Denoise (Variance)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Applies the operator “Denoise (Variance)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Radius</source>
        <translation>Sets “Radius” for “Denoise (Variance)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Schärfe</source>
        <translation>Sets “Sharpness” for “Denoise (Variance)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Variance)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Applies the operator “Doppler” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Sets “Quality” for “Doppler”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Sets “Sharpness” for “Doppler”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Shapes the curve “Masking” for “Doppler”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Applies the operator “Sharpen HD Gradient” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Sets “Radius” for “Sharpen HD Gradient”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Sets “Contours” for “Sharpen HD Gradient”, from “few” to “many”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Sets “Strength” for “Sharpen HD Gradient”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Sets “Quality” for “Sharpen HD Gradient”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen HD Gradient”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Adaptive Sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Applies the operator “Adaptive Sharpness” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Sets “Radius” for “Adaptive Sharpness”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Sets “Strength” for “Adaptive Sharpness”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Sets “Smoothing” for “Adaptive Sharpness”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Sets “Artefacts” for “Adaptive Sharpness”, from “strong” to “weak”.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Sets “Noise Reduction” for “Adaptive Sharpness”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Colour Correction</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Sets “Colour Correction” for “Adaptive Sharpness”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (Soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Applies the operator “Denoise (Soften)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Sets “Radius” for “Denoise (Soften)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Sets “Contours” for “Denoise (Soften)”, from “few” to “many”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Sets “Strength” for “Denoise (Soften)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Sets “Quality” for “Denoise (Soften)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Shapes the curve “Masking” for “Denoise (Soften)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen Chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Applies the operator “Sharpen Chrominance (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Sets “Strength” for “Sharpen Chrominance (HD)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Sets “Quality” for “Sharpen Chrominance (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen Chrominance (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Reduce Camera Shake (Colour)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Applies the operator “Reduce Camera Shake (Colour)” to the image.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Camera Shake</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Sets “Camera Shake”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Sets “Type”, from “Lum.” to “Gradient”.</translation>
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
        <translation>Sets “Strength”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Sets “Fineness”, from “normal” to “fine”.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Sets “Quality”, from “normal” to “max”.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Sets “Artefacts”, from “strong” to “weak”.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Sets “Noise Reduction”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce Camera Shake</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Applies the operator “Reduce Camera Shake” to the image.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Masked Denoise Artefacts (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Applies the operator “Masked Denoise Artefacts (HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Schärfe</source>
        <translation>Sets “Sharpness” for “Masked Denoise Artefacts (HD)”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Qualität</source>
        <translation>Sets “Quality” for “Masked Denoise Artefacts (HD)”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenstärke</source>
        <translation>Sets “Artefacts” for “Masked Denoise Artefacts (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskenglättung</source>
        <translation>Sets “Smooth mask” for “Masked Denoise Artefacts (HD)”, from “0” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenHelligkeit</source>
        <translation>Sets “Add luminance” for “Masked Denoise Artefacts (HD)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskenInvers</source>
        <translation>Sets “Invert mask” for “Masked Denoise Artefacts (HD)”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD MaskeShow</source>
        <translation>Sets “Show mask” for “Masked Denoise Artefacts (HD)”, from “0” to “100”.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskierung</source>
        <translation>Shapes the curve “Masking” for “Masked Denoise Artefacts (HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Sharpen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Applies the operator “Sharpen Luminance (U2HD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Stärke</source>
        <translation>Sets “Strength” for “Sharpen Luminance (U2HD)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Qualität</source>
        <translation>Sets “Quality” for “Sharpen Luminance (U2HD)”, from “1” to “50”.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen Luminance (U2HD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen Luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Applies the operator “Sharpen Luminance (UHD)” to the image.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Sets “Strength” for “Sharpen Luminance (UHD)”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Sets “Quality” for “Sharpen Luminance (UHD)”, from “11” to “20”.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Shapes the curve “Masking” for “Sharpen Luminance (UHD)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analog Grain (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Applies the operator “Analog Grain (HSL)” to the image.</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analog Grain (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Applies the operator “Analog Grain (HSV)” to the image.</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic Edge Enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Applies the operator “Artistic Edge Enhancer” to the image.</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Radius</source>
        <translation>Sets “Radius” for “Artistic Edge Enhancer”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Detail</source>
        <translation>Sets “Detail” for “Artistic Edge Enhancer”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Applies the operator “Bokeh” to the image.</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fractal Grain (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Applies the operator “Fractal Grain (HSL)” to the image.</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fractal Grain (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Applies the operator “Fractal Grain (HSV)” to the image.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Applies the operator “Soft Contour” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Sets “Smoothing” for “Soft Contour”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Sets “Strength” for “Soft Contour”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Shapes the curve “Masking” for “Soft Contour”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Applies the operator “Tilt Shift” to the image.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Sets “Radius” for “Tilt Shift”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Sets “Width” for “Tilt Shift”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Stärke</source>
        <translation>Sets “Colour” for “Tilt Shift”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Focus Boundary</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Draws the line “Focus Boundary” in the image for “Tilt Shift”.</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatic Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Applies the operator “Chromatic Shift” to the image.</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Sets “Diffraction” for “Chromatic Shift”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Sets “Red” for “Chromatic Shift”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Sets “Green” for “Chromatic Shift”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Sets “Blue” for “Chromatic Shift”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Picks the point “Position” in the image for “Chromatic Shift”.</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass Pane</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Applies the operator “Glass Pane” to the image.</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Sets “Structure” for “Glass Pane”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Sets “Refraction” for “Glass Pane”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light Source</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Glass Pane”.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask - Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Applies the operator “Mask - Gradient” to the image.</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>Sets “Extent” for “Mask - Gradient”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Draws the line “Position” in the image for “Mask - Gradient”.</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask - Organic Green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Applies the operator “Mask - Organic Green” to the image.</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organic Green</translation>
    </message>
    <message>
        <source>tooltip MA Organisches Grün</source>
        <translation>Sets “Organic Green” for “Mask - Organic Green”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask - Protect Skin Tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Applies the operator “Mask - Protect Skin Tones” to the image.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask - Sky Colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Applies the operator “Mask - Sky Colours” to the image.</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Sky Colours</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben</source>
        <translation>Sets “Sky Colours” for “Mask - Sky Colours”, from “few” to “many”.</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Picks the point “Horizon” in the image for “Mask - Sky Colours”.</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Applies the operator “Mask - Vignette” to the image.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Sets “Radius” for “Mask - Vignette”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Picks the point “Position” in the image for “Mask - Vignette”.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Applies the operator “Shear” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation>Sets “Horizontal” for “Shear”.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation>Sets “Vertical” for “Shear”.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation>Sets “Zoom” for “Shear”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Shear”.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Applies the operator “Stretching” to the image.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Horizontal</source>
        <translation>Sets “Horizontal” for “Stretching”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Vertikal</source>
        <translation>Sets “Vertical” for “Stretching”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zoom</source>
        <translation>Sets “Zoom” for “Stretching”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip GE Streckung Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Stretching”.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Correct Keystone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Applies the operator “Correct Keystone” to the image.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Sets “Keystone” for “Correct Keystone”, from “top” to “bottom”.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Sets “Keystone” for “Correct Keystone”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Sets “Stretch” for “Correct Keystone”, from “top” to “bottom”.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Sets “Stretch” for “Correct Keystone”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Applies the operator “Wave Distort” to the image.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal Frequency</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>Sets “Horizontal Frequency” for “Wave Distort”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical Frequency</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>Sets “Vertical Frequency” for “Wave Distort”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>Sets “Horizontal Amplitude” for “Wave Distort”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical Amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>Sets “Vertical Amplitude” for “Wave Distort”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Sets “Zoom” for “Wave Distort”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave Reflection</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Shapes the curve “Wave Reflection” for “Wave Distort”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Applies the operator “Aging” to the image.</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air Bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Applies the operator “Air Bubbles” to the image.</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Brush Strokes (Watercolour)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Applies the operator “Brush Strokes (Watercolour)” to the image.</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and White</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Applies the operator “Black and White” to the image.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Applies the operator “Frame” to the image.</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble Tea</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Applies the operator “Bubble Tea” to the image.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk Drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Applies the operator “Chalk Drawing” to the image.</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Coloured Pencil Drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Applies the operator “Coloured Pencil Drawing” to the image.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Applies the operator “Solarise” to the image.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic Style</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Applies the operator “Comic Style” to the image.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Applies the operator “Cubes” to the image.</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Applies the operator “Flags” to the image.</translation>
    </message>
    <message>
        <source>Rizi Mosaik</source>
        <translation>Rizi Mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRiziMosaik</source>
        <translation>Applies the operator “Rizi Mosaic” to the image.</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Applies the operator “Halftone” to the image.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Sets “Size” for “Halftone”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>Sets “Strength” for “Halftone”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Sharpness</source>
        <translation>Sets “Sharpness” for “Halftone”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Applies the operator “Hatching” to the image.</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Applies the operator “Motifs (Halloween)” to the image.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Inverse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Applies the operator “Sin City Inverse” to the image.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Applies the operator “Kaleidoscope” to the image.</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light Drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Applies the operator “Light Drawing” to the image.</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Applies the operator “Mandelbrot” to the image.</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motifs (Football)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Applies the operator “Motifs (Football)” to the image.</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque Painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Applies the operator “Baroque Painting” to the image.</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Applies the operator “Painting” to the image.</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Applies the operator “Ornament” to the image.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush Strokes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Applies the operator “Brush Strokes” to the image.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil Drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Applies the operator “Pencil Drawing” to the image.</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Applies the operator “Foil” to the image.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstract Painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Applies the operator “Abstract Painting” to the image.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Applies the operator “Polygonise” to the image.</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Applies the operator “Pop Art” to the image.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Applies the operator “Posterise” to the image.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Applies the operator “Psychedelic” to the image.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Applies the operator “Sin City” to the image.</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap Bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Applies the operator “Soap Bubbles” to the image.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Applies the operator “Soft Relief” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Photo Style: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Applies the operator “Photo Style: Buttercream” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Photo Style: Cross Processing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Applies the operator “Photo Style: Cross Processing” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Virivo</source>
        <translation>Photo Style: Virivo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVirivo</source>
        <translation>Applies the operator “Photo Style: Virivo” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Photo Style: High Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Applies the operator “Photo Style: High Key” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Photo Style: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Applies the operator “Photo Style: Holga” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Photo Style: Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Applies the operator “Photo Style: Indian Summer” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Photo Style: Infrared</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Applies the operator “Photo Style: Infrared” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Photo Style: Lith Print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Applies the operator “Photo Style: Lith Print” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Photo Style: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Applies the operator “Photo Style: Lomo” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Photo Style: Low Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Applies the operator “Photo Style: Low Key” to the image.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Photo Style: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Applies the operator “Photo Style: Orton” to the image.</translation>
    </message>
    <message>
        <source>Rizi Themen-Mosaik</source>
        <translation>Rizi Theme Mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Applies the operator “Rizi Theme Mosaic” to the image.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under Water</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Applies the operator “Under Water” to the image.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax Picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Applies the operator “Wax Picture” to the image.</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Light Leak</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Applies the operator “Light Leak” to the image.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Applies the operator “Fire” to the image.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Applies the operator “Lightning” to the image.</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens Flare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Applies the operator “Lens Flare” to the image.</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lens Glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Applies the operator “Lens Glow” to the image.</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Light Frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Applies the operator “Light Frame” to the image.</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Window Light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Applies the operator “Window Light” to the image.</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Applies the operator “Moon” to the image.</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Applies the operator “Aurora” to the image.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Applies the operator “Rain” to the image.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Applies the operator “Rainbow” to the image.</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Applies the operator “Smoke” to the image.</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Applies the operator “Snow” to the image.</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry Sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Applies the operator “Starry Sky” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Structure (Fabrics)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Applies the operator “Structure (Fabrics)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (Cracks)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Applies the operator “Structure (Cracks)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (Double Exposure)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Applies the operator “Structure (Double Exposure)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (Dust)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Applies the operator “Structure (Dust)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (Film Frame)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Applies the operator “Structure (Film Frame)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Structure (Firework)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Applies the operator “Structure (Firework)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (Glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Applies the operator “Structure (Glow)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Structure (Laser)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Applies the operator “Structure (Laser)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (Light)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Applies the operator “Structure (Light)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (Linen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Applies the operator “Structure (Linen)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (Metals)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Applies the operator “Structure (Metals)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (Paper)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Applies the operator “Structure (Paper)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Structure (Projection)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Applies the operator “Structure (Projection)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (Puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Applies the operator “Structure (Puzzle)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Structure (Spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Applies the operator “Structure (Spot)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (Stone)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Applies the operator “Structure (Stone)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (Toning)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Applies the operator “Structure (Toning)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Structure (Vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Applies the operator “Structure (Vignette)” to the image.</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (Waves)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Applies the operator “Structure (Waves)” to the image.</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Applies the operator “Fog” to the image.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Alter</source>
        <translation>Sets “Age” for “Aging”, from “original” to “old”.</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Variation</source>
        <translation>Sets “Variation” for “Aging”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbton</source>
        <translation>Picks the colour “Hue”.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Sets “Density” for “Air Bubbles”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Sets “Size” for “Air Bubbles”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensität</source>
        <translation>Sets “Strength” for “Air Bubbles”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Emitter</source>
        <translation>Sets “Emitter” for “Air Bubbles”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Picks the point “Position” in the image for “Air Bubbles”.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Typ</source>
        <translation>Sets “Type” for “Brush Strokes (Watercolour)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Schichten</source>
        <translation>Sets “Layers” for “Brush Strokes (Watercolour)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Deckkraft</source>
        <translation>Sets “Opacity” for “Brush Strokes (Watercolour)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Detail</source>
        <translation>Sets “Detail” for “Brush Strokes (Watercolour)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Feinheit</source>
        <translation>Sets “Fineness” for “Brush Strokes (Watercolour)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Soften</source>
        <translation>Sets “Smooth” for “Brush Strokes (Watercolour)”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR PaintbrushAqua Zufall</source>
        <translation>Sets “Randomness” for “Brush Strokes (Watercolour)”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Sets “Radius” for “Black and White”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Sets “White Point” for “Black and White”, from “black” to “white”.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Shapes the curve “Masking” for “Black and White”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Sets “Rounding” for “Frame”, from “square” to “round”.</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Sets “Width” for “Frame”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Edge Colour</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Picks the colour “Edge Colour” for “Frame”.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Sets “Grid” for “Bubble Tea”, from “fine” to “coarse”.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Sets “Structure” for “Bubble Tea”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Bubble Tea”.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Sets “Type” for “Chalk Drawing”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Sets “Details” for “Chalk Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Sets “Fineness” for “Chalk Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Sets “Bleach” for “Chalk Drawing”, from “coloured” to “white”.</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Sets “Blend” for “Chalk Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Picks the colour “Hue” for “Chalk Drawing”.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Linienstärke</source>
        <translation>Sets “Line Width” for “Coloured Pencil Drawing”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line Hardness</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Linienhärte</source>
        <translation>Sets “Line Hardness” for “Coloured Pencil Drawing”, from “soft” to “hard”.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencil Maskierung</source>
        <translation>Shapes the curve “Masking” for “Coloured Pencil Drawing”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Sets “Strength” for “Solarise”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Sets “Radius” for “Comic Style”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Sets “Line Width” for “Comic Style”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarisierung</source>
        <translation>Sets “Solarisation” for “Comic Style”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Sets “Levels” for “Comic Style”, from “few” to “all”.</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>tooltip AR Comic Farbe</source>
        <translation>Picks the colour “Colour” for “Comic Style”.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Größe</source>
        <translation>Sets “Size” for “Cubes”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Sets “Transparency” for “Cubes”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Sets “Edge” for “Cubes”, from “off” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Maskierung</source>
        <translation>Shapes the curve “Masking” for “Cubes”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation>Sets “Type” for “Flags”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensity</source>
        <translation>Sets “Strength” for “Flags”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Feinheit</source>
        <translation>Sets “Fineness” for “Rizi Mosaic”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Ausschnitte</source>
        <translation>Sets “Sections” for “Rizi Mosaic”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Tonung</source>
        <translation>Sets “Toning” for “Rizi Mosaic”, from “original” to “coloured”.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Sets “Density” for “Hatching”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Sets “Length” for “Hatching”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Sets “Direction” for “Hatching”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Sets “Strength” for “Hatching”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Typ</source>
        <translation>Sets “Type” for “Motifs (Halloween)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip CO HWMotiv Intensity</source>
        <translation>Sets “Strength” for “Motifs (Halloween)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Shapes the curve “Tone Curve” for “Sin City Inverse”.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Picks the colour “Hue” for “Sin City Inverse”.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Sets “Corners” for “Kaleidoscope”, from “3” to “16”.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Sets “Twist” for “Kaleidoscope”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Sets “Zoom” for “Kaleidoscope”, from “1:1” to “2x”.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Sets “Contrast” for “Kaleidoscope”, from “normal” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Picks the point “Centre” in the image for “Kaleidoscope”.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Sets “Strength” for “Light Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Sets “Contrast” for “Light Drawing”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip LI LightPaint Sättigung</source>
        <translation>Sets “Saturation” for “Light Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Sets “Smooth” for “Light Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Sets “Blend” for “Light Drawing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iteration</source>
        <translation>Sets “Iterations” for “Mandelbrot”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Sets “Zoom” for “Mandelbrot”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Colour Offset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Sets “Colour Offset” for “Mandelbrot”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Picks the point “Position” in the image for “Mandelbrot”.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Picks the colour “Hue” for “Mandelbrot”.</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation>Sets “Type” for “Motifs (Football)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensity</source>
        <translation>Sets “Strength” for “Motifs (Football)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Sets “Relief” for “Baroque Painting”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Sets “Brush” for “Baroque Painting”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Sets “Sharpness” for “Baroque Painting”, from “fine” to “coarse”.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Baroque Painting”.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Sets “Radius” for “Painting”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Sets “Length” for “Ornament”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Sets “Radius” for “Ornament”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Sets “Extent” for “Ornament”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Sets “Rays” for “Ornament”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Sets “Fluctuation” for “Ornament”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Sets “Attraction” for “Ornament”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Sets “Randomness” for “Ornament”.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Picks the colour “Colour” for “Ornament”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Sets “Type” for “Brush Strokes”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Schichten</source>
        <translation>Sets “Layers” for “Brush Strokes”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Sets “Size” for “Brush Strokes”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Sets “Opacity” for “Brush Strokes”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Sets “Randomness” for “Brush Strokes”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Sets “Relief” for “Brush Strokes”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Picks the point “Position” in the image for “Brush Strokes”.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Sets “Line Width” for “Pencil Drawing”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Sets “Line Hardness” for “Pencil Drawing”, from “soft” to “hard”.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Shapes the curve “Masking” for “Pencil Drawing”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Sets “Details” for “Foil”, from “fine” to “coarse”.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Sets “Transparency” for “Foil”, from “solid” to “Foil”.</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Position</source>
        <translation>Picks the point “Position” in the image for “Foil”.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Sets “Brush” for “Abstract Painting”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Sets “Smoothing” for “Abstract Painting”, from “hard” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Sets “Radius” for “Polygonise”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Sets “Fineness” for “Polygonise”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Sets “Relief” for “Polygonise”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Sets “Corners” for “Polygonise”, from “3” to “4”.</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Sets “Outline” for “Polygonise”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Sets “Structure” for “Polygonise”, from “low” to “strong”.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Sets “Dissolve” for “Polygonise”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Picks the colour “Edge Colour” for “Polygonise”.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Sets “Count” for “Pop Art”, from “1” to “10”.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Sets “Hue” for “Pop Art”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Sets “Saturation” for “Pop Art”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Colour Distance</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Sets “Colour Distance” for “Pop Art”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Sets “Levels” for “Pop Art”, from “few” to “all”.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Sets “Levels” for “Posterise”, from “few” to “all”.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Sets “Hue” for “Psychedelic”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Sets “Saturation” for “Psychedelic”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Sets “Colour Distance” for “Psychedelic”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Shapes the curve “Masking” for “Psychedelic”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Shapes the curve “Tone Curve” for “Sin City”.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Picks the colour “Hue” for “Sin City”.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Sets “Density” for “Soap Bubbles”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Sets “Size” for “Soap Bubbles”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensität</source>
        <translation>Sets “Strength” for “Soap Bubbles”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Emitter</source>
        <translation>Sets “Emitter” for “Soap Bubbles”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Picks the point “Position” in the image for “Soap Bubbles”.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Sets “Radius” for “Soft Relief”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Sets “Sharpness” for “Soft Relief”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Sets “Smoothing” for “Soft Relief”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Sets “Toning” for “Soft Relief”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Soft Relief”.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Picks the colour “Hue” for “Soft Relief”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Intensität</source>
        <translation>Sets “Strength”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Helligkeit</source>
        <translation>Sets “Brightness”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Körnung</source>
        <translation>Sets “Grain”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Rot</source>
        <translation>Sets “Red” for “Photo Style: Cross Processing”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Grün</source>
        <translation>Sets “Green” for “Photo Style: Cross Processing”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Blau</source>
        <translation>Sets “Blue” for “Photo Style: Cross Processing”, from “-” to “+”.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Vignette</source>
        <translation>Sets “Vignette” for “Photo Style: Cross Processing”, from “dark” to “bright”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Detail</source>
        <translation>Sets “Detail” for “Photo Style: Virivo”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbe</source>
        <translation>Sets “Colour”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Details</source>
        <translation>Sets “Details”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Glättung</source>
        <translation>Sets “Smoothing”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Bleichen</source>
        <translation>Sets “Bleach” for “Photo Style: High Key”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Zentrum</source>
        <translation>Picks the point “Centre” in the image.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Sättigung</source>
        <translation>Sets “Saturation” for “Photo Style: Indian Summer”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Leuchten</source>
        <translation>Sets “Glow” for “Photo Style: Indian Summer”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Typ</source>
        <translation>Sets “Type” for “Rizi Theme Mosaic”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Feinheit</source>
        <translation>Sets “Fineness” for “Rizi Theme Mosaic”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR ThemenMosaik Tonung</source>
        <translation>Sets “Toning” for “Rizi Theme Mosaic”, from “original” to “coloured”.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water Depth</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Sets “Water Depth” for “Under Water”, from “0 m” to “50 m”.</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50 m</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Sets “Radius” for “Wax Picture”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Sets “Sharpness” for “Wax Picture”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Position</source>
        <translation>Picks the point “Position” in the image for “Wax Picture”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Typ</source>
        <translation>Sets “Type” for “Light Leak”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Größe</source>
        <translation>Sets “Size” for “Light Leak”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Winkel</source>
        <translation>Sets “Angle” for “Light Leak”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Intensität</source>
        <translation>Sets “Strength” for “Light Leak”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Aura</source>
        <translation>Sets “Aura” for “Light Leak”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Farbton</source>
        <translation>Sets “Hue” for “Light Leak”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Sättigung</source>
        <translation>Sets “Saturation” for “Light Leak”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Maskierung</source>
        <translation>Shapes the curve “Masking” for “Light Leak”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Sets “Flames” for “Fire”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation>Sets “Length” for “Fire”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Sets “Heat” for “Fire”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Sets “Aura” for “Fire”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Sets “Wind” for “Fire”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Sets “Cohesion” for “Fire”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation>Sets “Unused” for “Fire”.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Picks the colour “Hue” for “Fire”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Breite</source>
        <translation>Sets “Width” for “Lightning”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>tooltip AR Flash Energie</source>
        <translation>Sets “Energy” for “Lightning”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Forking</translation>
    </message>
    <message>
        <source>tooltip AR Flash Teilung</source>
        <translation>Sets “Forking” for “Lightning”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Aura</source>
        <translation>Sets “Aura” for “Lightning”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Dynamik</source>
        <translation>Sets “Vibrance” for “Lightning”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Variation</source>
        <translation>Sets “Variation” for “Lightning”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Position</source>
        <translation>Draws the line “Position” in the image for “Lightning”.</translation>
    </message>
    <message>
        <source>tooltip AR Flash Farbton</source>
        <translation>Picks the colour “Hue” for “Lightning”.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Sets “Strength” for “Lens Flare”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Sets “Size” for “Lens Flare”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Form</source>
        <translation>Sets “Shape” for “Lens Flare”, from “Diamond” to “Rectangle”.</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Strahlen</source>
        <translation>Sets “Rays” for “Lens Flare”, from “few” to “50”.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Stärke</source>
        <translation>Sets “Strength” for “Lens Flare”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Lens Flare”.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Farbton</source>
        <translation>Picks the colour “Hue” for “Lens Flare”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Intensität</source>
        <translation>Sets “Strength” for “Lens Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Größe</source>
        <translation>Sets “Size” for “Lens Glow”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Form</source>
        <translation>Sets “Shape” for “Lens Glow”, from “Diamond” to “Rectangle”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Strahlen</source>
        <translation>Sets “Rays” for “Lens Glow”, from “few” to “50”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Stärke</source>
        <translation>Sets “Strength” for “Lens Glow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Lens Glow”.</translation>
    </message>
    <message>
        <source>tooltip AR LensGlow Farbton</source>
        <translation>Picks the colour “Hue” for “Lens Glow”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Typ</source>
        <translation>Sets “Type” for “Light Frame”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Größe</source>
        <translation>Sets “Size” for “Light Frame”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Winkel</source>
        <translation>Sets “Angle” for “Light Frame”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Intensität</source>
        <translation>Sets “Strength” for “Light Frame”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Aura</source>
        <translation>Sets “Aura” for “Light Frame”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Farbton</source>
        <translation>Sets “Hue” for “Light Frame”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Sättigung</source>
        <translation>Sets “Saturation” for “Light Frame”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Maskierung</source>
        <translation>Shapes the curve “Masking” for “Light Frame”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Typ</source>
        <translation>Sets “Type” for “Window Light”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Größe</source>
        <translation>Sets “Size” for “Window Light”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Winkel</source>
        <translation>Sets “Angle” for “Window Light”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Intensität</source>
        <translation>Sets “Strength” for “Window Light”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Aura</source>
        <translation>Sets “Aura” for “Window Light”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Maskierung</source>
        <translation>Shapes the curve “Masking” for “Window Light”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Sets “Size” for “Moon”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Sets “Phase” for “Moon”, from “waxing” to “New Moon”.</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>waxing</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New Moon</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Sets “Strength” for “Moon”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Sets “Colour” for “Moon”, from “White” to “Red”.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Leuchten</source>
        <translation>Sets “Glow” for “Moon”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Picks the point “Position” in the image for “Moon”.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Sets “Strength” for “Aurora”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Sets “Height” for “Aurora”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Sets “Fluctuation” for “Aurora”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Sets “Variant” for “Aurora”, from “0” to “100”.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Draws the line “Position” in the image for “Aurora”.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Picks the colour “Hue” for “Aurora”.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Sets “Density” for “Rain”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Sets “Length” for “Rain”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Sets “Direction” for “Rain”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Sets “Transparency” for “Rain”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Sets “Strength” for “Rainbow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Sets “Radius” for “Rainbow”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Sets “Width” for “Rainbow”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Left Arc</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen BogenLinks</source>
        <translation>Sets “Left Arc” for “Rainbow”, from “long” to “short”.</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Right Arc</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen BogenRechts</source>
        <translation>Sets “Right Arc” for “Rainbow”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Picks the point “Position” in the image for “Rainbow”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Sets “Smoothing” for “Smoke”, from “sharp” to “soft”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation>Sets “Unused” for “Smoke”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Sets “Density” for “Smoke”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Sets “Wind” for “Smoke”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Sets “Cohesion” for “Smoke”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Sets “Swirl” for “Smoke”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Sets “Variation” for “Smoke”.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Picks the colour “Hue” for “Smoke”.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Sets “Density” for “Snow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Sets “Size” for “Snow”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensität</source>
        <translation>Sets “Strength” for “Snow”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Sets “Density” for “Starry Sky”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Sets “Size” for “Starry Sky”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky Sharpness</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Sets “Sky Sharpness” for “Starry Sky”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Picks the point “Horizon” in the image for “Starry Sky”.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelfarbe</source>
        <translation>Picks the colour “Sky Colour” for “Starry Sky”.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Typ</source>
        <translation>Sets “Type” for “Structure (Fabrics)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Fabrics)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Prägung</source>
        <translation>Sets “Embossing” for “Structure (Fabrics)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Fabrics)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Typ</source>
        <translation>Sets “Type” for “Structure (Cracks)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Cracks)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Prägung</source>
        <translation>Sets “Embossing” for “Structure (Cracks)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Cracks)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Typ</source>
        <translation>Sets “Type” for “Structure (Double Exposure)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Intensität</source>
        <translation>Sets “Strength” for “Structure (Double Exposure)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Kontrast</source>
        <translation>Sets “Contrast” for “Structure (Double Exposure)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Double Exposure)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Double Exposure)”.</translation>
    </message>
    <message>
        <source>tooltip ST Double Maskierung</source>
        <translation>Shapes the curve “Masking” for “Structure (Double Exposure)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Typ</source>
        <translation>Sets “Type” for “Structure (Dust)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Dichte</source>
        <translation>Sets “Density” for “Structure (Dust)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Größe</source>
        <translation>Sets “Size” for “Structure (Dust)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Intensität</source>
        <translation>Sets “Strength” for “Structure (Dust)”, from “white” to “black”.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Zufall</source>
        <translation>Sets “Randomness” for “Structure (Dust)”.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Dust)”.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Typ</source>
        <translation>Sets “Type” for “Structure (Film Frame)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Intensität</source>
        <translation>Sets “Strength” for “Structure (Film Frame)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Typ</source>
        <translation>Sets “Type” for “Structure (Firework)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Größe</source>
        <translation>Sets “Size” for “Structure (Firework)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Winkel</source>
        <translation>Sets “Angle” for “Structure (Firework)”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Intensität</source>
        <translation>Sets “Strength” for “Structure (Firework)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Farbton</source>
        <translation>Sets “Hue” for “Structure (Firework)”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Firework)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Zufall</source>
        <translation>Sets “Randomness” for “Structure (Firework)”.</translation>
    </message>
    <message>
        <source>tooltip ST Firework Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Firework)”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Typ</source>
        <translation>Sets “Type” for “Structure (Glow)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Größe</source>
        <translation>Sets “Size” for “Structure (Glow)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Winkel</source>
        <translation>Sets “Angle” for “Structure (Glow)”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Intensität</source>
        <translation>Sets “Strength” for “Structure (Glow)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Farbton</source>
        <translation>Sets “Hue” for “Structure (Glow)”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Glow)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Glow)”.</translation>
    </message>
    <message>
        <source>tooltip ST Glow Maskierung</source>
        <translation>Shapes the curve “Masking” for “Structure (Glow)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Typ</source>
        <translation>Sets “Type” for “Structure (Laser)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Größe</source>
        <translation>Sets “Size” for “Structure (Laser)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Winkel</source>
        <translation>Sets “Angle” for “Structure (Laser)”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Intensität</source>
        <translation>Sets “Strength” for “Structure (Laser)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Aura</source>
        <translation>Sets “Aura” for “Structure (Laser)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Farbton</source>
        <translation>Sets “Hue” for “Structure (Laser)”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Laser)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Laser Maskierung</source>
        <translation>Shapes the curve “Masking” for “Structure (Laser)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST Light Typ</source>
        <translation>Sets “Type” for “Structure (Light)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Light Intensität</source>
        <translation>Sets “Strength” for “Structure (Light)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Light Farbton</source>
        <translation>Sets “Hue” for “Structure (Light)”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST Light Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Light)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Light Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Light)”.</translation>
    </message>
    <message>
        <source>tooltip ST Light Maskierung</source>
        <translation>Shapes the curve “Masking” for “Structure (Light)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Typ</source>
        <translation>Sets “Type” for “Structure (Linen)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Linen)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Prägung</source>
        <translation>Sets “Embossing” for “Structure (Linen)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Linen Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Linen)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Typ</source>
        <translation>Sets “Type” for “Structure (Metals)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Metals)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Prägung</source>
        <translation>Sets “Embossing” for “Structure (Metals)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Metals)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Structure (Metals)”.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Typ</source>
        <translation>Sets “Type” for “Structure (Paper)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Paper)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Prägung</source>
        <translation>Sets “Embossing” for “Structure (Paper)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Farbton</source>
        <translation>Picks the colour “Hue” for “Structure (Paper)”.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Typ</source>
        <translation>Sets “Type” for “Structure (Projection)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Belichtung</source>
        <translation>Sets “Exposure” for “Structure (Projection)”, from “short” to “long”.</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>tooltip ST Projection Perspektive</source>
        <translation>Sets “Perspective” for “Structure (Projection)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Spiegelung</source>
        <translation>Sets “Reflection” for “Structure (Projection)”, from “off” to “on”.</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Typ</source>
        <translation>Sets “Type” for “Structure (Puzzle)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Puzzle)”, from “1:1” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Prägung</source>
        <translation>Sets “Embossing” for “Structure (Puzzle)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Structure (Puzzle)”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Typ</source>
        <translation>Sets “Type” for “Structure (Spot)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Größe</source>
        <translation>Sets “Size” for “Structure (Spot)”, from “small” to “large”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Winkel</source>
        <translation>Sets “Angle” for “Structure (Spot)”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Intensität</source>
        <translation>Sets “Strength” for “Structure (Spot)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Schärfe</source>
        <translation>Sets “Sharpness” for “Structure (Spot)”, from “soft” to “sharp”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Spot)”.</translation>
    </message>
    <message>
        <source>tooltip ST Spot Farbton</source>
        <translation>Picks the colour “Hue” for “Structure (Spot)”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Typ</source>
        <translation>Sets “Type” for “Structure (Stone)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Feinheit</source>
        <translation>Sets “Fineness” for “Structure (Stone)”, from “coarse” to “fine”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Prägung</source>
        <translation>Sets “Embossing” for “Structure (Stone)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Stone)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Winkel</source>
        <translation>Sets “Angle” for “Structure (Stone)”, from “0°” to “180°”.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Stone)”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Typ</source>
        <translation>Sets “Type” for “Structure (Toning)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Intensität</source>
        <translation>Sets “Strength” for “Structure (Toning)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Winkel</source>
        <translation>Sets “Angle” for “Structure (Toning)”, from “left” to “right”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Farbton</source>
        <translation>Sets “Hue” for “Structure (Toning)”, from “turn left” to “turn right”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Sättigung</source>
        <translation>Sets “Saturation” for “Structure (Toning)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Schatten</source>
        <translation>Sets “Shadows” for “Structure (Toning)”, from “deep” to “bleach”.</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleach</translation>
    </message>
    <message>
        <source>tooltip ST Tone Lichter</source>
        <translation>Sets “Highlights” for “Structure (Toning)”, from “bright” to “bleach”.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Maskierung</source>
        <translation>Shapes the curve “Masking” for “Structure (Toning)”: makes the effect stronger or weaker by brightness.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Typ</source>
        <translation>Sets “Type” for “Structure (Vignette)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Vignette</source>
        <translation>Sets “Vignette” for “Structure (Vignette)”, from “bright” to “dark”.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Rundung</source>
        <translation>Sets “Rounding” for “Structure (Vignette)”, from “normal” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Position</source>
        <translation>Picks the point “Position” in the image for “Structure (Vignette)”.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Typ</source>
        <translation>Sets “Type” for “Structure (Waves)”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Prägung</source>
        <translation>Sets “Embossing” for “Structure (Waves)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Unschärfe</source>
        <translation>Sets “Blur” for “Structure (Waves)”, from “low” to “high”.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Lichtquelle</source>
        <translation>Picks the point “Light Source” in the image for “Structure (Waves)”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Typ</source>
        <translation>Sets “Type” for “Fog”, from “idx1” to “idx7”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Sets “Width” for “Fog”, from “narrow” to “wide”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Sets “Density” for “Fog”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Sets “Structure” for “Fog”, from “weak” to “strong”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Draws the line “Position” in the image for “Fog”.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Picks the colour “Hue” for “Fog”.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürlich ausgewogen</source>
        <translation>Natural balance</translation>
    </message>
    <message>
        <source>Sanfte Lichter</source>
        <translation>Soft highlights</translation>
    </message>
    <message>
        <source>Klare Landschaft</source>
        <translation>Clear landscape</translation>
    </message>
    <message>
        <source>Tiefe Weite</source>
        <translation>Deep distance</translation>
    </message>
    <message>
        <source>Surreales Leuchten</source>
        <translation>Surreal glow</translation>
    </message>
    <message>
        <source>Surreal intensiv</source>
        <translation>Surreal intense</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Clear lines</translation>
    </message>
    <message>
        <source>Lebendige Fassade</source>
        <translation>Lively facade</translation>
    </message>
    <message>
        <source>Weiches Portrait</source>
        <translation>Soft portrait</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Warm portrait</translation>
    </message>
    <message>
        <source>Traumleuchten</source>
        <translation>Dream glow</translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation>Autumn colours</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Evening light</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Natürlich, Ausgewogen</source>
        <translation>Natural, Balanced</translation>
    </message>
    <message>
        <source>Natürlich, Weich</source>
        <translation>Natural, Soft</translation>
    </message>
    <message>
        <source>Landschaft, Klar, Himmel</source>
        <translation>Landscape, Clear, Sky</translation>
    </message>
    <message>
        <source>Landschaft, Tiefe</source>
        <translation>Landscape, Depth</translation>
    </message>
    <message>
        <source>Surreal, Leuchten</source>
        <translation>Surreal, Glow</translation>
    </message>
    <message>
        <source>Surreal, Intensiv, Kontrast</source>
        <translation>Surreal, Intense, Contrast</translation>
    </message>
    <message>
        <source>Architektur, Linien, Schärfe</source>
        <translation>Architecture, Lines, Sharpness</translation>
    </message>
    <message>
        <source>Architektur, Struktur, Details</source>
        <translation>Architecture, Structure, Details</translation>
    </message>
    <message>
        <source>Portrait, Weich, Haut</source>
        <translation>Portrait, Soft, Skin</translation>
    </message>
    <message>
        <source>Portrait, Warm, Abendlicht</source>
        <translation>Portrait, Warm, Evening light</translation>
    </message>
    <message>
        <source>Künstlerisch, Leuchten, Traum</source>
        <translation>Artistic, Glow, Dream</translation>
    </message>
    <message>
        <source>Künstlerisch, Herbst, Farbe</source>
        <translation>Artistic, Autumn, Colour</translation>
    </message>
    <message>
        <source>Landschaft, Abend, Warm</source>
        <translation>Landscape, Evening, Warm</translation>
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
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghosting correction</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing the print</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance test</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image loaded (in megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images handed to other programs</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Use of modules</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Compare window opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped-pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extra functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>SystemOpen</name>
    <message>
        <source>Die Seite %1 konnte nicht geöffnet werden: Das System hat keinen Browser dafür gefunden.</source>
        <translation>The page %1 could not be opened: the system found no browser for it.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: Es gibt sie nicht.</source>
        <translation>The file %1 could not be opened: it does not exist.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: Das System hat kein Programm gefunden, das sie anzeigt.</source>
        <translation>The file %1 could not be opened: the system found no program that shows it.</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich</source>
        <translation>Cannot open</translation>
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
        <translation>Lumvex Video Pelion project file</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activate up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top of the list</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the end of the list</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Building the gallery</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining time</translation>
    </message>
</context>
</TS>
