#pragma once
// What the HDR method dock tests share: the dock on its own (no main window)
// built from the compiled-in catalogue or from a catalogue the test writes,
// and shortcuts to its rows, sliders and combos.
#include "views/HDROperatorDockWidget.h"
#include "views/_QListWidgetWithContextMenu.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include "DockFixture.h"

#include <QFile>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QTest>

#include <memory>

class HDROperatorDockTest : public DockTest
{
protected:
    void TearDown() override
    {
        m_dock.reset();
        HDROperatorDockWidget::builtInCataloguePath() = m_savedPath;
    }

    HDROperatorDockWidget* Build()
    {
        m_dock = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", nullptr);
        return m_dock.get();
    }

    // A dock read from the given catalogue text.
    HDROperatorDockWidget* BuildFrom(const QByteArray& xml)
    {
        const QString path = m_dir.path() + "/catalogue.xml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        HDROperatorDockWidget::builtInCataloguePath() = path;
        return Build();
    }

    HDRSlider* Slider(int row, int slot) const { return m_dock->sliderTables()[size_t(row)][size_t(slot)]; }
    int Row() const { return m_dock->operatorList()->currentRow(); }
    GUI::CComboBox* Presets() const { return m_dock->presetComboBox(); }
    GUI::CComboBox* Smoothing() const { return m_dock->smoothingComboBox(); }

    // Chooses an entry of a combo as a user does: opens its list, moves to
    // the entry and presses Return.
    static void ChooseByKeys(QComboBox* combo, int index)
    {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    QString m_savedPath = HDROperatorDockWidget::builtInCataloguePath();
    std::unique_ptr<HDROperatorDockWidget> m_dock;
};

// An operator element with the given attributes and parameters.
inline QByteArray OperatorXml(const QByteArray& visible, const QByteArray& version, const QByteArray& name,
                              const QByteArray& parameters = {})
{
    return "<operator visible=\"" + visible + "\" version=\"" + version + "\" name=\"" + name + "\" kernel=\"K_" +
           name + "\" whiteopacity=\"0\">" + parameters + "</operator>";
}

inline QByteArray ParameterXml(const QByteArray& order, const QByteArray& name, const QByteArray& fraction = "0.5")
{
    return "<parameter visible=\"1\" order=\"" + order + "\" type=\"slider\" name=\"" + name +
           "\" min=\"0\" max=\"100\" default=\"" + fraction + "\" grating=\"0\"/>";
}

inline QByteArray CatalogueXml(const QByteArray& operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>" + operators + "</operators>";
}
