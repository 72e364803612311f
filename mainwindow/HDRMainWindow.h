#pragma once
// The application's main window, reached through one process-wide pointer.
// It owns every dock, every sub-window and the central preview, builds them
// all once in a fixed, timed order at construction, and holds the current
// exposure series and post-processing stack. Docks and dialogs of the other
// subsystems read its members directly through g_pMainWindow.
#include "model/series/CExposureSeries.h"
#include "model/series/CExposureSeriesHost.h"
#include "mainwindow/ResultMetadata.h"
#include "mainwindow/SImageFileOptions.h"
#include "tools/SAddonInfo.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRProgress.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMutex>
#include <QPixmap>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QWaitCondition>

#include <FreeImage.h>

#include <array>
#include <cstdint>
#include <vector>

class CCompareDockWidget;
class CExposure;
class CCropWindow;
class CExposureSeries;
struct SAnalysedImage;
class CGeometryPainter;
class CMovieHandling;
namespace Helper {
class CRGB24Buffer;
}
class CPostProcessing;
class CRawModule;
class CSequencePlayer;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class CThreadSafePixmap;
class CVideoDockWidget;
struct SUndoPictures;
class FileDownloader;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRGrainDefaultWindow;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class HDRStatistic;
class HDRRAWDevelopmentWindow;
class HDRShortcutWindow;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTimelineDockWidget;
class HDRTMStyleWindow;
class HDRWelcomeWindow;
class QAction;
class QMenu;
class QPushButton;
namespace GUI {
class CComboBox;
}
class QShortcut;
struct SCropData;
class QToolBar;
class ShortcutRegistry;

// The process-wide preset-preview lock: while it is above 0 the presets
// dock's thumbnail timer stays stopped. Taken by CPresetPreviewLock only.
extern int g_iPresetPreviewLock;

// Takes the preset-preview lock for its lifetime: the first taker stops the
// presets dock's preview timer, the last release restarts it at 20 ms. The
// release also runs when an exception leaves the scope.
class CPresetPreviewLock
{
public:
    CPresetPreviewLock();
    ~CPresetPreviewLock();
    CPresetPreviewLock(const CPresetPreviewLock&) = delete;
    CPresetPreviewLock& operator=(const CPresetPreviewLock&) = delete;
};

class HDRMainWindow : public QMainWindow, public GUI::IMainWindowLink, public ISeriesHost
{
    Q_OBJECT
    // Restores what a video save changed, private state included.
    friend class CVideoSaveScope;

public:
    // gpuUnavailable: non-zero when the OpenCL set-up failed; commandLine:
    // every argument joined by single blanks; systemName: the operating system.
    HDRMainWindow(int gpuUnavailable, QString commandLine, QString systemName);
    ~HDRMainWindow() override;

    // Test hook: the window whose destructor began last, and how many of the
    // slots its docks and sub-windows reach were entered on it after that.
    static const HDRMainWindow* s_pDestroyedWindow;
    static int s_iSlotEntriesAfterDestruction;

    // Makes the request's pixmap on the GUI thread, whichever thread asks, and
    // returns when it is there. One request is served at a time.
    void CreatePixmapThreadSafe(CThreadSafePixmap* pRequest);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens what a command line or an instance message names.
    void InterpretReceivedMessage(const QString& message, bool atStart);
    // Reads a host application's exchange file and opens the images it
    // names; true when they were handed to the loader. A filter hand-over
    // is taken only at start; later it is refused and nothing changes.
    bool readExchangeFile(const QString& path, bool atStart);
    // Installs the add-on package of the descriptor at path for the next
    // start and tells the user; true when every file was installed. An
    // empty path (a cancelled dialog) does nothing.
    bool importAddon(const QString& path);
    // Opens the first frame of a video as the image of a new series; with
    // an empty path the video dialog asks for one.
    void loadVideo(const QString& FilePath, bool bForceNewProject = true);
    // The start state: every work dock, the preview and its tool bar
    // hidden; no current stack.
    void hideAllSubWindows();
    // bSave: writes the layout to window.ini; otherwise reads it and applies
    // what the file holds over the default layout.
    void saveWindowSettings(bool bSave);
    // The size of the timeline's tool-tip picture: a third of the primary
    // screen's width, at 4:3.
    static void tooltipImageSize(int& width, int& height);
    // The ten widgets the hidden interface remembers, in their fixed order.
    std::array<QWidget*, 10> interfaceWidgets() const;
    const QString& userFolder() const { return m_strUserFolder; }

    // ---- the history (historyview/) ----
    // The per-user folder + "History/".
    QString historyFolder() const;
    // The readers of one entry file (a full path), each opening it anew; an
    // absent file or key gives the key's default.
    static QString historyEntryAdded(const QString& path);
    static int historyEntryImageCount(const QString& path);
    static int historyEntryDayNumber(const QString& path);
    static QString historyEntryCameraData(const QString& path);
    static int historyEntryWidth(const QString& path);
    static int historyEntryHeight(const QString& path);
    static QString historyEntryProjectPath(const QString& path);
    static QStringList historyEntryImagePaths(const QString& path);
    // Deletes the entries of the history folder and their thumbnails.
    void clearHistory();
    // The home page address with the language's code in it; empty while the
    // build setting is empty.
    QString homepageUrl() const;
    // The system text the start-up handed over, and the OpenCL version of the
    // device the start-up set up (empty without OpenCL), for the benchmark.
    QString getOperatingSystemText() const;
    QString getOpenCLVersionText() const;
    static QString OpenCLDeviceVersionText();
    // The curve file dialogs of the spline pickers: the chosen path, empty
    // when cancelled. They start in the last dialog folder, the options'
    // presets folder when one is set, else the per-user folder.
    static QString getCurveOpenName(QWidget* parent);
    static QString getCurveSaveName(QWidget* parent);

    // With something loaded (the save-as action enabled): the path becomes
    // the project's path and the project is saved there; true when it was
    // written. Otherwise nothing is saved and the answer is false. Shows no
    // box: it also runs in the fatal-error handler.
    bool saveProjectTo(const QString& path);
    // saveProjectTo of the main window when one exists; false without.
    static bool saveProjectToOfMainWindow(const QString& path);
    // The save question for unsaved work: 1 saved, 0 not saved or not asked,
    // -1 cancelled (also when "Ja" did not save, so the work is kept).
    int askToSaveProject();

    QString applyStylePlaceholders(QString text, int groups) const;
    // The add-on records by slot 0 to 127: accepted, "Addon/ppxml" and
    // "Addon/presets" (the name prefix of its preset files); false or empty
    // outside that range.
    bool isAddonActive(int i) const;
    QString addonPpXml(int i) const;
    QString addonPresets(int i) const;
    // The whole record of slot i; a reset record outside 0..127.
    const SAddonInfo& addonInfo(int i) const;
    // Fills the record from a package descriptor; see tools/AddonPackages.h.
    void readAddonDescriptor(const QString& path, SAddonInfo& info) const;
    // The usage-event hook: records nothing itself.
    void trackEvent(const QString& eventId) override;
    // Program name, edition, version and the current document; unchanged
    // while the engine runs a batch.
    void updateWindowTitle();
    // The refusal of a command in filter plug-in mode, codes 0 to 5; any
    // other code shows nothing.
    void showFilterPluginModeInfo(int code);
    // True while the program filters one image for a host application.
    bool isFilterPlugin() const;
    // The host application that handed the image over.
    QString getSourceApplication() const;
    // Hands the result image to the configured external program.
    void sendResultImageTo();
    // Saves the current result: with an empty path through the save dialog;
    // sendTo marks a hand-over (no dialog, no remembered folder or format).
    // True when the file was written.
    bool saveResultImage(const QString& FilePath, bool bSendTo);

    // ---- the result image writer ----
    // Writes the RGB48 image by the path's extension (8, 16 or 32 bits per
    // channel); quality 1..99 is the JPEG quality, any other value takes the
    // options' slider. fromSeries builds the 32-bit formats from the series
    // (preparedImage when given). A crop record cuts the image to its
    // rectangle and burns in its subtitle, and the 32-bit formats then come
    // from the cut pixels. The
    // options are taken from the options window (GUI thread); a worker passes
    // a record taken before it started. True when the file was written; a
    // failed write leaves a previous file of that name as it was. A
    // metadataSource (the master exposure) gives the result its EXIF, IPTC
    // and XMP where the format holds them, and the orientation its pixels are
    // shown with.
    bool writeImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                        const float* preparedImage, int width, int height, const SCropData* crop,
                        const SResultSource& metadataSource = SResultSource());
    bool writeImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                        const float* preparedImage, int width, int height, const SCropData* crop,
                        const SImageFileOptions& options, const SResultSource& metadataSource = SResultSource());
    // Writes a float RGB bitmap the caller built (and keeps) to ".hdr",
    // ".exr", ".tif32" (always LZW) or ".pfm".
    bool writeHdrImageFile(const QString& path, int width, int height, FIBITMAP* bitmap);
    // Saves through FreeImage under a temporary sibling name and renames it
    // into place; true when the file is there.
    static bool SaveFIBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags);
    // The 8-bit JPEG of the alignment threads (flags: the JPEG flags); any
    // other extension writes nothing. Safe on several threads at once.
    static bool writeJpgImageFile(const QString& path, const uint16_t* pixels, int flags, int width, int height);
    // The depth map of the series and a mask as grey images, through their dialogs.
    bool saveDepthMapImage();
    bool saveMaskImage(int width, int height, const uint16_t* mask);
    // Starts the program detached with the arguments; never waited for.
    void startDetachedApplication(const QString& program, const QStringList& arguments);
    // The folder of sends that do not go beside the master image, inside the
    // program's private temporary folder; empty when that folder is refused.
    static QString sendExportFolder();
    // The local time that stamps the name of a send; tests replace the clock.
    static QDateTime sendTimeStamp();
    static void setSendClock(QDateTime (*clock)());
    // True when the name ends in an extension the result writer knows.
    static bool isWritableImageName(const QString& fileName);
    // The path the writer really writes for a path (".pn8" is saved as ".png",
    // ".tif32" as ".tif"); other paths as they are.
    static QString savedImagePath(const QString& path);

    // ---- video ----
    // The program id that prefixes the video job's temporary files: 20, 1 and
    // 200 as three, two and four zero-padded digits ("020010200").
    static QString GetProgrammID();
    // Width and height each rounded down (towards zero) to a multiple of the
    // engine's video resolution modulo.
    static QSize NormaliseVideoResolution(const QSize& size);
    // The frame hook of the video frame pass, called once per decoded frame:
    // does nothing unless both buffers hold data and have a positive size;
    // then takes the output's data, then the source's (each through its clear
    // policy) and hands both to the pointer form.
    void ProcessVideoFrame(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output);
    // One frame of a video save (RGB24, rows packed): into the master image
    // (scaled when its size differs), corrected, combined with the frame
    // history, re-exposed, through the series and the stack, and out of the
    // result into the output frame (top-left crop within the rounding
    // modulo, scaled otherwise). Null or empty frames change nothing.
    virtual void ProcessVideoFrame(unsigned char* source, int sourceWidth, int sourceHeight, unsigned char* output,
                                   int outputWidth, int outputHeight);
    // The artefact reduction of a level of 1 to 4 (above 4 counts as 4),
    // then the mirrors, in place on an RGB48 frame.
    void CorrectVideoFrame(uint16_t* frame, int width, int height, bool mirror, bool flip, int level);
    // Re-exposes the frame to the master exposure's ExposureValue when that
    // differs from 0.5 by more than 0.001.
    void ReExposeVideoFrame(int width, int height, uint16_t* frame);
    // Copies the frame into the history's current slot (allocated on first use).
    void StoreVideoFrameHistory(const uint16_t* frame, int width, int height);
    // Shows a frame extracted to an image file as the master image, mirrored
    // and corrected, through the series and the stack.
    void ShowVideoFrame(const QString& path, bool mirror, bool flip, int level);
    // Runs the video job of the loaded video into the path with every frame
    // through ProcessVideoFrame; the engine state, the window and the master
    // image are restored on every way out.
    void ProcessVideo(const QString& path);

    // The before/after pair of the preview's swap. Source: in post-processing
    // mode the series' own image, otherwise the master exposure's, at preview
    // or full size by the preview flag. Result: the post-processing result,
    // or outside post-processing mode the shown exposure (colour or weight
    // map) or the series' image. Null when there is nothing to show.
    QPixmap sourcePixmap() const;
    QPixmap resultPixmap() const;

    // ---- opening images and the working state ----
    // The usage event id of a path's format, by its suffix ignoring case.
    static QString formatEventId(const QString& path);
    // The usage event id of a video's format, by its suffix ignoring case;
    // empty for a path that is no video.
    static QString videoFormatEventId(const QString& path);
    // Fills toolBar with the working set (true) or the start set (false).
    void updateToolBar(bool bImageLoaded);
    // The window's working state after a load (false, false) or a project.
    void enterImageLoadedState(bool bFromProject, bool bPostProcessingView);
    // Discards the open series after the save question and brings back the
    // start state; false when the user kept the work.
    bool resetProject();
    bool newProject();
    // The stacking run: asks for the frame kind and the frames, averages them
    // (light frames registered to the first one) into a master frame and
    // offers it for saving. Run by the slot loadAndStackImages.
    void stackImages();
    // The exposure-series editing state: edit mode 1, the series shown.
    void editExposureLatitude();

    // ---- crop rectangles and the series' geometry ----
    // The crop of the record in whole pixels of a W x H image (right and
    // bottom exclusive), the aspect lock applied about the centre; every
    // output is optional. Returns the crop height. Fractions that are not
    // finite count as the whole image; an empty image gives an empty crop.
    static int CalcCropRectFromCropData(const SCropData* CropData, int W, int H, int* left, int* right, int* top,
                                        int* bottom, int* cropWidth, int* cropHeight);
    // The crop's size on the current series' full-size image.
    void CalcCropSizeFromCropData(const SCropData* CropData, int* width, int* height) const;
    // The series' crop rectangle, grown to at least 120 x 120 pixels where
    // the series allows: 0 as computed, -9 grown, -2 without record or
    // series (then 0, 120, 0, 120).
    qint32 CalcCropRectCoordsFromCropData(const SCropData* CropData, qint32* x1, qint32* x2, qint32* y1, qint32* y2);
    // Crops every exposure of the series to the record's rectangle.
    void CropExposureSeriesFromCropData(const SCropData* CropData);
    // Stores the host application that handed the image over.
    void setImportApplication(const QString& application, const QString& pluginType);
    // Hands the full-size result image back to the stored host application
    // through its external-editor target; every call is counted.
    void exportToHostApplication();
    int hostExportCalls() const { return m_iHostExportCalls; }
    // ---- the texture library ----
    // Loads every needed slot of the families that accepted add-ons enable
    // and sets m_bTexturesLoaded; it does not test the flag itself.
    void LoadAllTextures();
    // LoadAllTextures unless the library was loaded in this run.
    void loadAllTexturesOnce();
    // Loads one texture file into its slot when the slot is needed: the first
    // of the add-on, user and program texture folders holding the stem wins,
    // ".tif" over ".jpg" over the raw ".dat" inside it.
    void loadTextureFile(const QString& fileName, int slot, int width, int height, int bytesPerPixel, int value,
                         bool to8Bit);
    // Fills every slot that a texture kernel of the stack reads and that has
    // neither a texture nor been tried in this run, offered or not.
    void loadStackTextures(const CPostProcessing& stack);
    // The same for the slots first..last of a texture slider, which the
    // texture selector shows: each is marked as needed and filled when the
    // library has a file for it.
    void loadTextureRange(int first, int last);
    // Marks the slots as needed and loads those that are empty and not yet
    // tried, with the file of the later family where two share a slot.
    void fillMissingTextureSlots(const std::vector<int>& wanted);
    // ---- the user textures (slots 800 to 863) and the texture database ----
    // "<user folder>textures/", where the user texture files "sp_000.dat"
    // to "sp_063.dat" lie.
    QString userTextureFolder() const;
    // Whether the file of the user texture exists; false outside 800..863.
    bool userTextureExists(int id) const;
    // Removes the file of the user texture: 0, also without a file; -10 outside 800..863.
    int deleteUserTexture(int id);
    void deleteAllUserTextures();
    // Loads the user texture's file into its slot (1024 x 1024, reduced to
    // RGB24) through the three-folder search; nothing outside 800..863.
    void loadUserTexture(int id);
    // Frees the slots 800 to 863 and loads each again; a slot without a
    // file holds a black 1024 x 1024 block.
    void reloadUserTextures();
    // Replaces the user texture files by the database's entries and reloads
    // them: 0; -8 for an empty path; -1 when the file cannot be read or is
    // no database, which then changes no user texture.
    int readTextureDatabase(const QString& path);
    // Bundles the loaded user textures into the file: 0; -8 for an empty
    // path; -1 when it cannot be written (an earlier file stays).
    int writeTextureDatabase(const QString& path);
    // Ask for the path when it is empty (-8 when cancelled), add ".tdb"
    // unless it ends so in any case, then read or write the database.
    int loadTextureDatabase(const QString& path);
    int saveTextureDatabase(const QString& path);
    // The path, else the dialog's answer, with ".tdb" added; empty when cancelled.
    QString textureDatabasePath(QString path, bool forSaving);
    // The dialogs of a texture database file; empty when cancelled.
    QString getTextureDatabaseSaveName();
    QString getTextureDatabaseOpenName();
    // The open dialog of an image for the editors; empty when cancelled.
    QString getImageOpenName();
    // Reads the image, rescales it to width x height (Catmull-Rom, also at
    // the same size) and stores (R + G + B) / 3 of its 16-bit samples: 0;
    // -2 null buffer, -7 a size not positive, -8 empty path, -1 no image, no
    // memory or no rescale (the output then stays as it was).
    int LoadImageToGrey16(const QString& path, int width, int height, uint16_t* grey);
    // Makes the user texture `id` (800..863) seamless from an image after
    // asking for the edge-matching method, structure size and levelling: 0
    // done, -10 bad id, -8 no path, -11 cancelled, -2 no memory, -1 the image
    // did not load or the texture file could not be written.
    int createTextureFromImage(const QString& path, int id);
    // Writes the texture of slot `id` (800..863) as an image file, asking for
    // the path when empty: 0, -10 bad id, -8 no path.
    int saveTextureImage(const QString& path, int id);
    // Whether the writer bundles the user texture: its file exists and its
    // slot holds a whole loaded user texture.
    bool userTextureInDatabase(int id) const;
    // The texture file that loadTextureFile would read for a name, or "" when
    // none of the nine places holds it.
    QString findTextureFile(const QString& fileName) const;

    // ---- the post-processing run and the result display ----
    // Milliseconds before a progress window of a calculation on the current
    // image may appear: 500 up to the preview megapixel limit, else 0.
    int progressDelay() const;
    void recalculateHDR(bool bRefreshDisplay, bool bFullOnlyInVideo);
    // Shows the dock group of a work mode (0 none .. 4 post-processing stack).
    enum EWorkMode { eNONE = 0, eEXPOSURESERIES = 1, eHDRMETHOD = 2, ePRESETS = 3, ePOSTPROCESSING = 4 };
    void updateDockWidgets(int mode);
    void updateHistogramDisplay(IExposure* pSource, bool bFromResult, int width, int height, bool bToDock);
    // The width and height of the histogram dock's image label.
    QSize histogramLabelSize() const;

    // ---- the series display and the image accessors ----
    void updateSeriesDisplay(bool bShowShownExposure, bool bShowImage, bool bRefreshOnly);
    uint16_t* getResultImage(int& width, int& height) const;
    uint16_t* getDisplayedSourceImage(int& width, int& height) const;
    uint16_t* getSeriesImage(int& width, int& height) const;
    uint16_t* getMasterImage(int& width, int& height) const;
    static void bufferToPixmap(QPixmap& pixmap, const uint16_t* image, int width, int height);
    void resetExposureDisplayMode();
    void applyDeghosting(bool bUpdate);
    void clearDeghosting(bool bUpdate);
    void updateOperatorIfSeries();

    // ---- ISeriesHost ----
    void applyPendingFitToScreen() override;
    void refreshCompareDock() override;
    void calculationStarting() override;
    void largestImageLoaded(qint64 pixels) override;
    bool realTimeMode() const override;
    QString importApplication() const override { return m_strImportApplication; }

    // The video run's preview refresh: the frame being processed, and the
    // time stamp and frame of the last refresh.
    int m_iVideoFrameCounter = 0;
    double m_fLastPreviewRefreshTime = 0.0;
    int m_iLastPreviewRefreshFrame = -99999999;
    bool m_bResultDisplayDeferred = false;
    bool m_bResultDisplayBehind = false;

    // ---- the look: style settings, style sheet, menus, button styles ----
    // Writes the five values into "stylecode.ini" and makes them the theme's.
    void saveStyleSettings(int code, int color, bool border, int fontSize, const QString& fontFamily);
    // Expands the main style sheet with the theme and sets it on the window.
    void setStyleSheetFromCSS();
    void updateStyleMenu();
    void updateFontMenuTitle();
    void updateFontSizeMenu();
    // The start page's HTML for the engine's background colour, kept in the window.
    void createStartPageText();
    const QString& startPageText() const { return m_strStartPageHtml; }
    void setGreenButtonStyle(QWidget* widget);
    void setRedButtonStyle(QWidget* widget);
    void setRGBButtonStyle(QWidget* widget, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                           int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                           int normalG, int normalB);
    void setCheckableButtonStyle(QWidget* widget);
    // Open states of collapsible sections in "collapsibles.ini".
    void saveCollapsibleState(const QString& key, bool open);
    bool loadCollapsibleState(const QString& key) const;
    bool hasCollapsibleState(const QString& key) const;

    static constexpr int StylePresetCount = 7;
    static constexpr int FontSizeCount = 5;
    static constexpr int FontFamilyEntryCount = 100; // the default entry and at most 99 families
    // styleSheet1Act .. styleSheet7Act by preset 0 .. 6, fontSize1Act ..
    // fontSize5Act by level 0 .. 4.
    QAction* styleSheetAction(int preset) const;
    QAction* styleSheetFreeAction() const { return styleSheetFreeAct; }
    QAction* fontSizeAction(int level) const;
    // Slot 0 is "Defaultfont" with the empty name; unused slots hold null and "".
    const std::array<QAction*, FontFamilyEntryCount>& fontFamilyActions() const { return fontFamilyActs; }
    const std::array<QString, FontFamilyEntryCount>& fontFamilyNameList() const { return fontFamilyNames; }
    QMenu* menuView() const { return viewMenu; }
    QMenu* menuStyles() const { return styleMenu; }
    QMenu* menuFontFamily() const { return fontFamilyMenu; }
    QMenu* menuFontSize() const { return fontSizeMenu; }
    HDRStyleSelectWindow* styleSelectWindow() const { return m_pStyleSelectWindow; }
    QMenu* menuFile() const { return fileMenu; }
    QMenu* menuProject() const { return projectMenu; }
    QMenu* menuEdit() const { return editMenu; }
    QMenu* menuExtras() const { return extrasMenu; }
    QMenu* menuReset() const { return resetMenu; }
    QMenu* menuInformation() const { return informationMenu; }
    QMenu* menuAddons() const { return addonsMenu; }

    // GUI::IMainWindowLink
    QRect mainWindowGeometry() const override;
    bool infoActionChecked() const override;
    void setInfoWindowChecked(bool checked) override;

    QAction* infoAction() const { return showInfoAct; }
    QAction* saveProjectAction() const { return saveProjectAct; }
    const QString& projectPath() const { return m_strProjectPath; }

    // Develops the whole series with a RAW adjustment value block (the RAW
    // adjust window hands it over when it is applied), then recomputes the
    // result as the geometry step does. Nothing without a series.
    void developRawSeries(SRawModuleData values);

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // A synthetic bracketed series of 3 to 11 re-exposed copies of the current
    // image, and the export of the series' exposures with their weights as
    // alpha; an empty path asks for one. Both can hand the files to the
    // external editor.
    void createExposureSeries();
    void createExposureSeries(QString FilePath);
    void exportExposureSeries();
    void exportExposureSeries(QString FilePath);
    void CreatePixmapThreadSafeSlot();
    // The slots the docks, the preview and the downloads are connected to;
    // their work arrives with the subsystems that own it.
    void dockVisibilityChanged(bool visible);

    // ---- the animation exports of the current result ----
    // Each records its request in m_vAnimationRequests. Without a series
    // they do nothing; a cancelled dialog writes and counts nothing.
    // The web page: a folder with ImageSequence/0000.jpg..0013.jpg and Web.html.
    void saveWebAnimation(int quality, const QString& author, const QString& title);
    // The movie: the 14 frames letterboxed into 800 x 600 with the caption,
    // opened in the player only when it was written.
    void saveAnimationVideo(int quality, const QString& author, const QString& title);
    // The processed and unprocessed pictures of the same size; false without them.
    bool animationSourceImages(const uint16_t*& processed, const uint16_t*& unprocessed, int& width,
                               int& height) const;
    void exifDockClosed();
    void updateHistogram();
    void showHistogram();
    void histogramDockClosed();
    void presetCombineClicked();
    void updateCurrentPostProcessing();
    // A variant browser computes one result after another and shows only the
    // last: while deferred, a recompute leaves the shown result, the histogram
    // and the selected preset's picture as they are. resultDisplayBehind tells
    // whether a recompute since left them showing an older result.
    void setResultDisplayDeferred(bool deferred) { m_bResultDisplayDeferred = deferred; }
    bool resultDisplayBehind() const { return m_bResultDisplayBehind; }
    void postProcessing();
    void showResultImage();
    void refreshClicked();
    void realTimeModeToggled(bool bEnabled);
    void weightSliderUpdated();
    // Opening images (slots only: no action is connected to them).
    void loadImageFromAction(const QString& FilePath = QString(), bool bForceNewProject = true);
    void loadImage(const QString& FilePath = QString(), bool bForceNewProject = true);
    void loadExposureLatitudeFromAction(const QStringList& FilePaths = QStringList(), bool bForceNewProject = true);
    void loadExposureLatitude(const QStringList& FilePaths = QStringList(), bool bForceNewProject = true);
    void loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject = true);
    void loadAndStackImages();
    // The exposure dock's slots.
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);
    // The HDR method dock's slots.
    void operatorUpdated();
    void operatorUpdatedForced();
    // A preset box was chosen: applies its stack (the two-argument form) or,
    // with bPreview, renders only the box's picture.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    // Brings the post-processing dock forward when it is visible; nothing
    // while a project is being loaded.
    void highlightPostProcessingDockWidget();
    // Brings the presets dock forward while the stack view is on; nothing
    // while a project is being loaded.
    void highlightPresetsDockWidget();
    // The default layout of docks and tool bars, on the primary screen.
    void restoreDefaultWindowState();
    void infoDockClosed();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void saveVideo();
    // Saves the loaded video into the path; an empty path asks for one.
    void saveVideo(QString FilePath);
    // The video dock stops floating and goes back to the bottom.
    void ResetVideoDock();
    void ShowVideoDock(bool bState);
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    // The preview's mode switch and the end of weight painting; their work
    // arrives with opening and displaying images.
    void previewModeToggled(bool bEnabled);
    void weightDrawQuit();
    // The transforms of every exposure, then the result is recomputed.
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    // Crops the series to the rectangle chosen in the crop window.
    void OnImageCrop();
    // The weight-map editing state; the argument is not read.
    void editWeightMaps(bool bToolBarPaintVisible);
    void editWeightMaps();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    // Only logs; no start-up step connects a downloader to it.
    void getDownloadedText();
    // Remembers the MD5 of a downloaded welcome text in welcome.ini, so that
    // an unchanged text is recognised; no start-up step connects it.
    void getDownloadedWelcomeText();
    void showInfoClickedExternal(bool show);
    // A command line handed over by a second instance.
    void receiveMessage(const QString& message);
    // The slot of every entry of the style, font and font size menus.
    void styleSheetActClicked();

    // The slots of the actions; those whose work arrives later are empty.
    void pardellLogo();
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    // "Video einladen...": the video dialog, then loadVideo(path, true).
    void loadVideo();
    // The image-data browser and the two batch commands: the batch window in
    // its mode; what the user chose in it is opened as a new series after.
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();
    void saveResultImage();
    void saveResultImage(const QString& FilePath);
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToPelion();
    void sendResultImageToAction();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void SelectedPelionComboBoxChanged(int index);
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    // The history browser: only the plug-in mode's refusal for now.
    void historyShow();
    void exit();
    void resetWindowState();
    void properties();
    // The RAW adjust window over the series (an undo point first when the
    // options ask for one); what the user accepts develops the series again.
    void rawModule();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void homepage();
    // The same command as homepage().
    void OpenHomepage();
    // Opens the manual of the program's language through the system.
    void help();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    // Saves the result under its send name and hands it to the program, or
    // in filter plug-in mode to the host, closing the program.
    void saveResultImageAndSendTo(const QString& externalEditor, bool useOriginalPath, const QString& format);
    // Shows the welcome window once, and never after a file arrived.
    void showWelcomeWindow();
    // Removes the folder with everything in it; true when it is gone or did
    // not exist. Stops at the first entry that cannot be removed.
    bool removeDir(const QString& dirName);
    // Copies the folder with everything in it; true when every entry was
    // copied. override false keeps an existing file (and counts a failure).
    bool copyDir(const QString& source, const QString& destination, bool override);
    // Deletes the plain files directly inside the folder; sub-folders stay.
    bool removeAllFilesInDir(const QString& dirName);
    // Writes with the current path, or asks for one when there is none.
    void saveProjectUndo();
    // Opens the given project, or asks for one when the path is empty.
    void openProject(const QString& FilePath = QString());
    // The current undo point (-1: none); the undo action follows it with its
    // enabled state and its icon.
    void setUndoLevel(int level);
    // Applies the count and free-space limits of the undo points; ask: ask
    // before pruning (when the options want questions).
    void checkUndoSpace(bool ask);
    // Stores the work as undo point m_iUndoLevel + 1 with its pictures and
    // dock entry; nothing without a series.
    void storeUndoPoint();
    // Replaces the work by undo point index; the points and the dock stay.
    void loadUndoPoint(int index);
    // Deletes every undo folder and empties the timeline dock.
    void clearUndo();
    // Checks the Timeline action exactly while the dock has entries.
    void syncTimelineAction();
    // The series analysis the exposure dock offers: every image checked for
    // exposure problems and blur, with a report that can switch the flagged
    // images off; switching every image on again; and the removal of images
    // whose weight or content falls below the significance threshold.
    void analyseExposureSeries();
    void resetAnalyseExposureSeries();
    void removeUnusedImages();

protected:
    void showEvent(QShowEvent* event) override;
    // Drops of file URLs: one project, add-on package, exchange file or
    // video; images, folders and several files are refused with a warning.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Refused while the engine is busy; asks to save unsaved work, then
    // clears the undo points and keeps the layout. Never waits on a progress
    // window's continue click.
    void closeEvent(QCloseEvent* event) override;

private:
    // One use of the batch window in browser or batch mode, with or without
    // fusion, and the opening of what was chosen in it.
    void runBatchWindow(bool browser, bool fusion);
    // The timed steps of the construction.
    void buildTimedSteps();
    void createDocks();
    void createSubWindows();
    void createLateDocks();
    void createImagePreview();
    void connectDocks();
    void finishConstruction(int gpuUnavailable, const QString& commandLine, double constructionStamp);
    void createStartScreen();
    // The usage counters and events of a start; the screen-width event.
    void countProgramStart();
    void countScreenWidth();
    void createFileDialogFilters();
    // The modal warning of a refused drop.
    void showDropWarning(const QString& text);
    // "Recover" + the project extension in the per-user folder.
    QString recoveryProjectPath() const;
    enum class ERecoveryAnswer { NotOffered, Declined, Accepted };
    // Asks for the recovery project when the command line is empty and one
    // exists; an accepted one becomes the command line.
    ERecoveryAnswer offerRecoveryProject(QString& commandLine);
    void cleanUpRecoveryProject(ERecoveryAnswer answer);
    // The version and statistic texts of the configured server, if any.
    void startDownloads();
    QString windowTitleDocument() const;
    // Raises the usage counter of a window or page that was opened.
    void countOpened(const char* counter);
    // The refusal of exports from a sample project; true when refused.
    bool refuseSampleProjectExport();
    // Folder, name and format of a send; a time stamp keeps an existing
    // file outside filter plug-in mode.
    QString sendTargetPath(bool useOriginalPath, QString format) const;
    // Makes external-editor target number - 1 current and sends to it; the
    // action forms are refused in filter plug-in mode.
    void sendResultImageToNumber(int number, bool refusedInFilterPlugin);
    // The host's export file in filter plug-in mode: its checked path, or
    // empty after showing why the exchange values are refused.
    QString checkedHostExportPath();
    void handBackToHost();
    void createInfoDocks();
    // Cursors, the stored look, the style sheet and the icon theme.
    void initialiseLook();
    void createActions();
    void createToolBars();
    // The stack runs' hooks: the pending fit and the change mark.
    void installPostProcessingRunHooks();
    // One tool bar of the window with the shared properties.
    QToolBar* makeToolBar(const char* objectName, const QString& title);
    // New series with the HDR method dock's kernel and parameters; false
    // when the RAW development window was not confirmed.
    bool prepareExposureSeries();
    // Hands the RAW development window's options to the current series, read
    // on this thread before the series loads or prepares.
    void takeRawDevelopmentOptions();
    // The start folder of an open dialog by the rule of the option folder.
    QString openDialogStartFolder(const QString& optionFolder) const;
    // The single-file open dialog of images and videos: it starts in the
    // single-image option folder, else the last dialog folder, else the
    // fallback; the chosen filter is left in filter, and a chosen file's
    // folder becomes the last dialog folder when no option folder is set.
    QString askSingleFileToOpen(const QString& caption, const QString& filters, QString& filter,
                                QStandardPaths::StandardLocation fallback);
    // Runs the current stack on the current source into the result buffer.
    void runPostProcessingOn(CPostProcessing* pPostProcessing, bool bPreview, int boxWidth, int boxHeight);
    // A post-processing progress window's steps, message and title.
    static void announcePostProcessingProgress();
    void showExposure(CExposure* pExposure, bool bColour);
    void forcedPostProcessingRun();
    // The shared rule of the save dialogs: folder, proposed name, filters
    // and preselection; the answer's folder is remembered when asked to.
    QString askSavePath(const QString& title, const QString& filter, const QString& preselected,
                        const QString& nameSuffix, bool maskFolder, bool rememberFolder);
    bool saveGreyImage(const QString& path, const std::vector<uint16_t>& grey, int width, int height,
                       const QString& progressText, const char* progressTitle);
    // The result a save or print hands out: the series' image while the
    // exposure dock is shown, else the post-processing result, at the size
    // of the calculation mode; null without a series or result.
    const uint16_t* outputResultImage(int& width, int& height, bool& fromSeries) const;
    // One of the four transforms of every exposure, by its row of the table.
    void transformSeries(int row);
    // The writer's 32-bit source from the series' active exposure.
    bool fillFromSeriesFusion(FIBITMAP* bitmap, int width, int height);
    static void reportWriteOutcome(const QString& path, bool written);
    // Switches the calculation to full size (false) or back, for a save.
    void setPreviewModeForSave(bool bPreview);
    // The series tools' question: the index of the chosen button, -1 for cancel.
    int askSeriesToolQuestion(const QString& informative, const QStringList& buttons, int minWidth, int leftShift);
    // Full-size work for the series tools: true when preview mode was left.
    bool leaveSeriesPreviewMode();
    void returnToSeriesPreviewMode(bool toggled);
    void handSeriesToEditor(const QStringList& paths);
    // The analysis report box; false when it was closed with "Schließen".
    bool showExposureAnalysisReport(std::vector<SAnalysedImage>& analysed);
    // The removal's questions: 0 or 1 for the action buttons, -1 for reject.
    int askUnusedImagesQuestion(const QString& text, const QString& informative, const QString& actionText,
                                const QString& secondActionText, const QString& rejectText);
    // The HDR method dock's operator into the series and, when it changed
    // (or forced), the new result.
    void takeHDRMethod(bool bForced);
    void createShortCuts();
    void LoadAllProductSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void removeUnusedAddonFiles();
    void AddonLoadAllInformation();
    // Converts the request's image; null image, null pixmap.
    static void convertPixmapRequest(CThreadSafePixmap* pRequest);
    void createStyleActions();
    void createSiblingChooser();
    // Entries whose web address is a build setting stay hidden while it is empty.
    void hideEntriesWithoutAddress();
    // The update message when there is one; else, with the flag, that this
    // version is current.
    void showUpdateInformation(bool bShowWhenCurrent);
    // Reads the stored version document: the update message, the news text
    // and the logo's icon.
    void evaluateVersionDocument(const QString& path);
    // Selects the stored sibling application in the chooser, without its signal.
    void restoreSelectedSiblingProduct();
    // Writes the chooser's current name as the stored choice.
    void storeSelectedSiblingProduct();
    void createMenus();
    void fillFontFamilyMenu();
    // What carries theme colours, after a change of the look.
    void refreshAfterStyleChange();
    void infoActClicked(bool checked);
    // Closing: the usage event of the session's length, and the quit once an
    // operation that still runs has ended.
    void countSessionDuration();
    void quitWhenOperationEnded();
    // The layout steps of the default layout and of window.ini.
    void placeFloatingDocks();
    void readWindowSettings();
    void writeWindowSettings() const;
    // Hiding the interface and bringing it back.
    void hideInterface();
    void showInterface();
    // Writes the project to m_strProjectPath: prepared beside the target and
    // swapped in, so a failure leaves the previous project whole. True when
    // it was written.
    bool writeProjectFile();
    // What a project save writes at most: the participants' side files, the
    // undo folders it copies and room for the settings files.
    qint64 projectSaveBytes() const;
    // Counts an entry into a slot after this window's destructor began.
    void countSlotEntry() const;
    // The preview picture, the raw thumbnail and the title of a point; false
    // when any of them could not be written.
    bool writeUndoFiles(const QString& folder, const SUndoPictures& pictures, const QString& title);
    // The save commands with their outcome: true when the project was written.
    bool saveProjectWritten();
    bool saveProjectAsWritten();
    // writeProjectFile under a new m_strProjectPath; on failure the path goes
    // back to previous.
    bool writeProjectOrKeepPath(const QString& previous);
    // Reads the project at m_strProjectPath; on failure the path is empty.
    void readProjectFile();
    // Whether the project file can be opened: present with its data folder,
    // of a known version and, with checkSeries, with a series whose side files
    // read back whole. A refused file has shown the reader's message.
    bool projectFileUsable(const QString& path, bool checkSeries);
    // Loads images handed over from outside with the user's save question on.
    void loadAskingToSave(const QStringList& paths, int askSaveProject);
    // The undo points a project carries, copied into the per-user folder.
    void takeOverProjectUndoPoints(const QString& dataFolder);
    // The working state after a project was read.
    void showLoadedProject(bool postProcessingView);
    // The first step of the reset: every open window and dialog is closed and
    // the interface is shown again.
    void closeOpenWindows();
    // The refusal box of an example project.
    void showExampleProjectRefusal();
    // The per-user undo folder of the index.
    QString userUndoFolder(int index) const;

    std::array<QAction*, FontFamilyEntryCount> fontFamilyActs{};
    std::array<QString, FontFamilyEntryCount> fontFamilyNames;
    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontFamilyMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* resetMenu = nullptr;
    QMenu* informationMenu = nullptr;
    QMenu* addonsMenu = nullptr;
    // Held for a whole worker request, so that one request is served at a time.
    QMutex m_mutexPixmapRequest;

public:
    // Sharpness of the image over the rectangle (ends exclusive), weighted by
    // the detail mask; 0 without the engine's scratch space.
    static double measureImageSharpness(const uint16_t* image, const uint16_t* mask, int width, int height, int x0,
                                        int x1, int y0, int y1);
    // The weight map's mean (0..65535).
    static double meanWeight(const uint16_t* weightMap, int width, int height);
    // The image's detail weighted by its weight map; -1 when the engine's
    // scratch space is not available (the measure is then unknown).
    static double contentWeight(const uint16_t* image, const uint16_t* weightMap, int width, int height);

    // ---- synthetic series and series export ----
    // Writes the exposure as an uncompressed RGBA TIFF by the extension
    // (".tif" 8 bits, ".tiff" 16 bits); alpha is the weight plus the ghost
    // weight, opaque for index 0 or without maps. True when it was written.
    bool writeExposureImageFile(const QString& path, const uint16_t* rgb, const uint16_t* weightMap,
                                const int16_t* ghostMap, unsigned width, unsigned height, int index);
    // Allocates the synthetic series' working image; tests replace it.
    // One image of the gamma method: every channel through the table of
    // (v / 65535)^gamma, banded over the engine's threads.
    static void applySeriesGamma(const uint16_t* source, uint16_t* destination, int width, int height, float gamma);
    using SeriesBufferAllocator = void* (*)(size_t);
    static SeriesBufferAllocator s_seriesBufferAllocator;
    // ---- the commands, in their order of creation ----
    QPushButton* logoButton = nullptr;
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* loadVideoAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* batchProcessingHDR32Act = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* saveResultVideoAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToPelionAct = nullptr;
    GUI::CComboBox* selectedPelionComboBox = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* postProcessingAct = nullptr;
    // Opens the RAW adjust window over the current series.
    QAction* rawModuleAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    // Opens the manual of the current language ("Hilfe", F1).
    QAction* helpAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    // "StyleSheet 1" .. "StyleSheet 7", "StyleSheet free", "Fontsize 1" .. "Fontsize 5".
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* styleSheet5Act = nullptr;
    QAction* styleSheet6Act = nullptr;
    QAction* styleSheet7Act = nullptr;
    QAction* styleSheetFreeAct = nullptr;
    QAction* fontSize1Act = nullptr;
    QAction* fontSize2Act = nullptr;
    QAction* fontSize3Act = nullptr;
    QAction* fontSize4Act = nullptr;
    QAction* fontSize5Act = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;

    // ---- models and central widget ----
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    // The exposure shown in the preview and whether its colour image (true)
    // or its weight map is shown; null while the series' image is shown.
    CExposure* m_pShownExposure = nullptr;
    bool m_bShowExposureColour = false;

    // ---- docks ----
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CVideoDockWidget* m_pVideoDock = nullptr;

    // ---- sub-windows ----
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRawDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaWindow = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;

    // ---- services ----
    // Display names and programs of the installed sibling products, in parallel.
    QStringList m_slPelionApplications;
    QStringList m_slPelionApplicationPaths;
    CMovieHandling* m_pMovieHandling = nullptr;
    // The usage counters; owned by the window, not a Qt child.
    HDRStatistic* m_pHDRStatistic = nullptr;
    // The animation export requests so far: video or web page, quality, author, title.
    struct SAnimationRequest
    {
        bool bVideo = false;
        int iQuality = 0;
        QString strAuthor;
        QString strTitle;
    };
    std::vector<SAnimationRequest> m_vAnimationRequests;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    ShortcutRegistry* m_pShortcutRegistry = nullptr;
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomFitShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;
    QToolBar* toolBarImage = nullptr;
    QToolBar* toolBar = nullptr;

    // ---- texts ----
    QString m_strUserFolder;
    QString m_strHomePath;
    QString m_strProjectPath;
    QString m_strVideoFileFilter;
    QString m_strImageFileFilter;
    QString m_strSaveFileFilter;
    QString m_strSaveFileFilter32;
    QString m_strProjectFileFilter;
    QString m_strProjectOpenFileFilter;
    QString m_strPluginType;
    QString m_strSourcePath;
    QString m_strExportImage;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strImportApplication;
    int m_iHostExportCalls = 0;
    QString m_strVideoFilePath;
    QString m_strWelcomeText;
    QString m_strStartPageHtml;
    QString m_strHomepageUrl;
    QString m_strVersionStatus;
    // The message of a newer version; empty while none is known.
    QString m_strUpdateMessage;
    // The news of the version document for the program's language; empty
    // while there is none.
    QString m_strNewsText;
    QString m_strSystemName;
    // The OpenCL version of the device the start-up set up; empty without one.
    QString m_strOpenCLVersionText;

    // ---- numbers and flags ----
    bool m_bVideoIsLoaded = false;
    int m_iUndoLevel = -1;
    int m_iChangesSinceUndo = 0;
    bool m_bIsActualProjectUndo = false;
    int m_iSaveMode = 8;
    int m_bWelcomeShown = 0;
    bool m_bExampleProject = false;
    bool m_bFitToScreenPending = true;
    bool m_bTexturesLoaded = false;
    // Slots loadStackTextures and loadTextureRange have tried in this run.
    std::vector<bool> m_TriedTextureSlots;
    // What a texture load reports: nothing inside another operation's
    // progress window, no event loop inside a post-processing run (which the
    // event loop could start again).
    enum class ETextureProgress { None, Fractions, FractionsAndEvents };
    ETextureProgress m_eTextureProgress = ETextureProgress::FractionsAndEvents;
    QRect m_rectNormalGeometry; // null: corners (0, 0) and (-1, -1)
    bool m_bWasMaximized = false;
    // The visibility of the interface widgets before the interface was hidden.
    std::array<bool, 10> m_abVisibleBeforeHiding{};
    std::uint32_t m_uStartTime = 0;
    std::uint32_t m_uCloseTime = 0;
    double m_fInitDoneTime = 0.0;

    // ---- add-ons ----
    std::array<SAddonInfo, 128> m_aAddonInfo;
    QStringList m_listAddonFiles;
    QStringList m_listAddonRemove;

    // ---- the thread-safe pixmap hand-over ----
    CThreadSafePixmap* m_pPixmapRequest = nullptr;
    bool m_bPixmapDone = false;
    QMutex m_mutexPixmap;
    QWaitCondition m_waitPixmap;
};

// The main window; null before preparation and after destruction.
extern HDRMainWindow* g_pMainWindow;
