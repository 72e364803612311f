#pragma once
// A stacked widget that shows one of several wrapped widgets at a time, or
// none, while keeping its place in the layout. Page 0 is an empty
// placeholder of the first object's size; page i + 1 shows object i.
#include <QPushButton>
#include <QStackedWidget>

#include <vector>

namespace GUI {
// The capsule's line for an index out of range.
void LogCapsuleIndexOutOfRange();

template <typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent = nullptr) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // The object's index; -1 for a null object. An object already wrapped
    // keeps its index.
    int AddObject(T* object)
    {
        if (!object)
            return -1;
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            if (m_Objects[i] == object)
                return int(i);
        }
        if (count() == 0)
            addPlaceholder(object);
        m_Objects.push_back(object);
        object->setVisible(true);
        addWidget(object);
        return int(m_Objects.size()) - 1;
    }

    // Only the shown object is enabled; an invalid index shows the placeholder.
    void ShowObject(int index)
    {
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            const bool shown = int(i) == index;
            if (IsObjectEnabled(int(i)) != shown)
                SetObjectEnabled(int(i), shown);
        }
        const int page = index >= 0 && index < int(m_Objects.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

    T* GetObject(int index) const
    {
        if (index < 0 || index >= int(m_Objects.size())) {
            LogCapsuleIndexOutOfRange();
            return nullptr;
        }
        return m_Objects[size_t(index)];
    }

    int ObjectCount() const { return int(m_Objects.size()); }

    virtual void SetObjectEnabled(int index, bool enabled) = 0;
    virtual bool IsObjectEnabled(int index) = 0;

private:
    void addPlaceholder(T* first)
    {
        setSizePolicy(first->sizePolicy());
        setMinimumSize(first->minimumSize());
        setMaximumSize(first->maximumSize());
        auto* placeholder = new QWidget(this);
        placeholder->setAttribute(Qt::WA_NoSystemBackground);
        placeholder->setAttribute(Qt::WA_TranslucentBackground);
        placeholder->setSizePolicy(first->sizePolicy());
        placeholder->setMinimumSize(first->minimumSize());
        placeholder->setMaximumSize(first->maximumSize());
        placeholder->setVisible(true);
        addWidget(placeholder);
    }

    std::vector<T*> m_Objects; // the widgets are the capsule's children
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;

    void SetObjectEnabled(int index, bool enabled) override;
    bool IsObjectEnabled(int index) override;
};
} // namespace GUI
