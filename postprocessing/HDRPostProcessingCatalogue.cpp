// The operator catalogue of the post-processing dock: the built-in and the
// add-on catalogues are read once while the dock is built; every offered
// operator gets its list item, descriptor, page and page record at one
// catalogue index.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPostProcessListWidget.h"
#include "HDRTonemappingListWidget.h"
#include "_QListWidget.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/Helper_StableHash.h"
#include "toolkit/HDRSlider.h"
#include "PPCatalogueAttributes.h"

#include <QColor>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QListWidgetItem>

#include <algorithm>
#include <future>
#include <iostream>

// The compiled-in files live in a static library: make sure they are
// registered before the built-in catalogue is opened.
static void LoadCatalogueResources()
{
    // Registers the "resources" resource file. Both the prefetch and the synchronous read call
    // this before the ":/" path is opened.
    Q_INIT_RESOURCE(resources);
}

namespace {
// Maps a catalogue type word to its category number and the background colour of its list items.
// The alpha of 28 keeps the tint faint.
struct SCategoryWord
{
    const char* word;
    int category;
    QColor colour;
};

// The type words, their category numbers and the list items' colours.
const SCategoryWord kCategoryWords[] = {
    {"tonemapping", 0, QColor(255, 127, 57, 28)}, {"enhance", 1, QColor(248, 255, 57, 28)},
    {"geometry", 2, QColor(118, 255, 57, 28)},    {"exposure", 3, QColor(57, 255, 211, 28)},
    {"color", 4, QColor(57, 99, 255, 28)},        {"smooth", 5, QColor(187, 57, 255, 28)},
    {"artwork", 6, QColor(255, 57, 178, 28)},     {"mask", 7, QColor(128, 128, 128, 28)},
};

// The category of a type word; -1 for a word that is none (case matters).
int CategoryOfWord(const QString& word)
{
    for (const SCategoryWord& entry : kCategoryWords)
        if (word == QLatin1String(entry.word))
            return entry.category;
    return -1;
}

QColor CategoryColour(int category)
{
    for (const SCategoryWord& entry : kCategoryWords)
        if (entry.category == category)
            return entry.colour;
    // An unknown category gets the tone-mapping colour, entry 0.
    return kCategoryWords[0].colour;
}

// Parses a catalogue file; false when it does not open. A parse error is
// logged with the given name and the document keeps what the parser made.
// One catalogue file as the parser left it; `opened` is false when the file
// could not be opened, which is not reported.
struct SParsedCatalogue
{
    // readBuiltInCatalogue compares this with the built-in path to tell a finished prefetch from
    // an empty result.
    QString path;
    bool opened = false;
    // When opened is true and this is false, the file did not parse; message, line and column then
    // say where.
    bool parsed = false;
    QString message;
    int line = 0;
    int column = 0;
    QDomDocument document;
};

// Used both on a worker thread by the prefetch and directly. It works only on its own file and
// result.
SParsedCatalogue ReadCatalogueFile(const QString& path)
{
    SParsedCatalogue result;
    result.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    result.parsed = bool(result.document.setContent(&file, &result.message, &result.line, &result.column));
    return result;
}

// Reports the parse as the catalogue reading does; false when the file did
// not open.
bool ReportCatalogue(const SParsedCatalogue& read, const QString& logName, bool logSuccess)
{
    if (!read.opened)
        return false;
    if (!read.parsed)
        std::cout << "ERROR in " << logName.toStdString() << ": " << read.message.toStdString() << " at line "
                  << read.line << " column " << read.column << std::endl;
    else if (logSuccess)
        std::cout << "Addon XML " << read.path.toStdString() << " successful" << std::endl;
    return true;
}

// The pending built-in parse. It stays valid until readBuiltInCatalogue takes the result with
// get(), which leaves it invalid.
std::future<SParsedCatalogue>& PrefetchedBuiltInCatalogue()
{
    static std::future<SParsedCatalogue> prefetched;
    return prefetched;
}

void LogCatalogueLine(const char* label, double ms, int count)
{
    // The milliseconds are truncated to whole numbers; for example, 12.9 prints as 12.
    std::cout << label << static_cast<long long>(ms) << " ms (" << count << ")" << std::endl;
}
} // namespace

// A mutable reference. Changing it after a prefetch makes readBuiltInCatalogue discard the
// prefetched result, because the paths no longer match.
QString& HDRPostProcessingDockWidget::builtInCataloguePath()
{
    static QString path = QStringLiteral(":/operators/PPOperators.xml");
    return path;
}

void HDRPostProcessingDockWidget::prefetchBuiltInCatalogue()
{
    LoadCatalogueResources();
    std::future<SParsedCatalogue>& prefetched = PrefetchedBuiltInCatalogue();
    // Starts the parse once. A second call while a result is pending does nothing.
    if (!prefetched.valid())
        prefetched = std::async(std::launch::async, ReadCatalogueFile, builtInCataloguePath());
}

void HDRPostProcessingDockWidget::readBuiltInCatalogue()
{
    LoadCatalogueResources();
    std::future<SParsedCatalogue>& prefetched = PrefetchedBuiltInCatalogue();
    // get() waits for the worker if it has not finished. With no prefetch, the empty result has an
    // empty path, which never matches, so the file is read here.
    SParsedCatalogue read = prefetched.valid() ? prefetched.get() : SParsedCatalogue{};
    if (read.path != builtInCataloguePath())
        read = ReadCatalogueFile(builtInCataloguePath());
    // Only a parse error is logged for the built-in file. Whatever the parser made, possibly
    // nothing, is still passed on.
    ReportCatalogue(read, "PPOperators.xml", false);
    AddEffectsToStackedWidget(read.document);
}

void HDRPostProcessingDockWidget::readAddonCatalogues()
{
    if (!g_pMainWindow)
        return;
    // Up to 128 add-on slots are asked. Without a main window, no add-on catalogue is read.
    for (int slot = 0; slot < 128; ++slot) {
        const QString name = g_pMainWindow->addonPpXml(slot);
        if (name.isEmpty() || !g_pMainWindow->isAddonActive(slot))
            continue;
        // A name is a file inside the add-on folder, never a way out of it.
        if (name.contains('/') || name.contains('\\') || name.contains("..")) {
            std::cout << "Addon catalogue name refused: " << name.toStdString() << std::endl;
            continue;
        }
        const QString path = g_pMainWindow->userFolder() + "Addons/xml/" + name;
        const SParsedCatalogue read = ReadCatalogueFile(path);
        // A file that does not open is skipped silently. A file with a parse error is logged but
        // still contributes whatever was parsed.
        if (ReportCatalogue(read, path, true))
            AddEffectsToStackedWidget(read.document);
    }
}

// Takes every "operator" element at any depth of the document. Accepted operators, those that are
// visible, of version 2 or lower and with a kernel not seen before, each get a list item, a
// descriptor and a parameter page at the same catalogue index. The time spent is printed per stage
// at the end.
void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const QDomDocument& document)
{
    double initMs = 0.0;
    double baseMs = 0.0;
    int elementCount = 0;
    int acceptedCount = 0;
    // Reset so that the kind lines printed at the end count this document only.
    m_aKindTiming = {};
    // The category carried to an operator without a known type word; an
    // operator before any known word takes category 0.
    int carriedCategory = -1;

    const QDomNodeList operators = document.documentElement().elementsByTagName("operator");
    const HDRSlider::CFieldWidthMemo fieldWidths;
    for (int i = 0; i < operators.count(); ++i) {
        const QDomElement element = operators.at(i).toElement();
        double stamp = MP_GetTimeStamp();
        const bool visible = PPCatalogue::Flag(element, "visible");
        const int version = PPCatalogue::Int(element, "version");
        ++elementCount;
        initMs += MP_GetElapsedMs(stamp);

        const QString kernel = element.attribute("kernel");
        // Recorded before the visibility and version checks, so isKnownKernel also accepts hidden
        // or newer operators.
        m_setCatalogueKernels.insert(kernel.toLower());
        if (!visible || version > 2)
            continue;
        stamp = MP_GetTimeStamp();
        const QString displayName = PPCatalogue::Text(element, "name");
        // Kernels are compared without case, so across all documents the first one read keeps a
        // kernel and later repeats are skipped.
        if (m_slKnownKernels.contains(kernel, Qt::CaseInsensitive)) {
            baseMs += MP_GetElapsedMs(stamp);
            continue;
        }
        m_slKnownKernels.append(kernel);
        // Hashes the kernel as written. The id goes into the item's Qt::UserRole, where
        // findCatalogueIndex looks for it.
        const uint32_t id = Helper::StableStringHash(kernel);

        const QString typeWord = element.attribute("type");
        int category = CategoryOfWord(typeWord);
        // For example, types "enhance", "", "foo" give 1, 1, 1. An unknown word on the very first
        // operator gives 0.
        if (category < 0)
            category = carriedCategory < 0 ? 0 : carriedCategory;
        carriedCategory = category;

        auto* item = new QListWidgetItem();
        m_vCatalogueItems.append(item);
        // Grouping goes by the raw type word, not by category, so each unknown word forms its own
        // group, in order of first appearance.
        if (!m_mCategoryItems.contains(typeWord)) {
            m_slCategoryOrder.append(typeWord);
            m_mCategoryItems.insert(typeWord, {});
        }
        m_mCategoryItems[typeWord].append(item);
        item->setText(displayName);
        item->setData(Qt::UserRole, QVariant::fromValue<unsigned int>(id));
        item->setBackground(CategoryColour(category));

        SPPOperator descriptor;
        descriptor.Kernel = kernel;
        descriptor.KernelId = id;
        descriptor.Name = displayName;
        descriptor.eType = category;
        descriptor.bActive = true;
        descriptor.iprecalcSmooth = PPCatalogue::Int(element, "precalcSmooth");
        descriptor.bReadBWPoint = PPCatalogue::Flag(element, "readBWpoint");
        descriptor.bCalcBW = PPCatalogue::Flag(element, "calcBW");
        descriptor.bCalcGradation = PPCatalogue::Flag(element, "calcGradation");
        descriptor.bPanorama = PPCatalogue::Flag(element, "pano");
        // Appended together with the item, which keeps m_vOperatorDescriptors and
        // m_vCatalogueItems at the same indices.
        m_vOperatorDescriptors.append(descriptor);
        baseMs += MP_GetElapsedMs(stamp);

        baseMs += buildParameterPage(element, displayName);
        ++acceptedCount;
    }

    LogCatalogueLine(" init    ", initMs, elementCount);
    LogCatalogueLine(" base    ", baseMs, acceptedCount);
    static const char* const kKindLabels[] = {" eCOMBO  ", " eGEO    ", " eSLIDER ", " eSPLINE ",
                                              " eLINE   ", " ePOS    ", " eCOLOR  "};
    double totalMs = initMs + baseMs;
    for (size_t kind = 0; kind < m_aKindTiming.size(); ++kind) {
        LogCatalogueLine(kKindLabels[kind], m_aKindTiming[kind].fMs, m_aKindTiming[kind].iCount);
        totalMs += m_aKindTiming[kind].fMs;
    }
    std::cout << " total   " << static_cast<long long>(totalMs) << " ms" << std::endl;
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    // Groups come in first-seen order. Within a group the items are sorted by text without case,
    // and ties keep their catalogue order. "tonemapping" goes to the tone-mapping list and every
    // other word, unknown ones included, goes to the post-process list.
    for (const QString& word : m_slCategoryOrder) {
        QList<QListWidgetItem*> items = m_mCategoryItems.value(word);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return lessCaseInsensitive(a->text(), b->text());
        });
        QListWidget* list = word == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                  : static_cast<QListWidget*>(m_pPostProcessList);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

// A linear search by the id in Qt::UserRole; -1 when no item has it.
int HDRPostProcessingDockWidget::findCatalogueIndex(unsigned int id) const
{
    for (int index = 0; index < m_vCatalogueItems.size(); ++index)
        if (m_vCatalogueItems[index]->data(Qt::UserRole).toUInt() == id)
            return index;
    return -1;
}

int HDRPostProcessingDockWidget::operatorIndexForId(unsigned int id) const
{
    // An unknown id maps to 0, so the result can index the catalogue directly as long as it holds
    // at least one operator.
    return std::max(0, findCatalogueIndex(id));
}

int HDRPostProcessingDockWidget::operatorIndexForRow(int row) const
{
    // A missing stack list, or a row with no item, gives index 0.
    const QListWidgetItem* item = m_pStackList ? m_pStackList->item(row) : nullptr;
    return item ? operatorIndexForId(item->data(Qt::UserRole).toUInt()) : 0;
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString& kernel) const
{
    // Both sides are lowercased, so "Foo" and "foo" count as the same kernel.
    return m_setCatalogueKernels.contains(kernel.toLower());
}
