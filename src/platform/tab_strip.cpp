#include "platform/tab_strip.h"

#include "platform/handler_scope.h"
#include "platform/twips.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

TabStrip::TabStrip(QWidget* parent, int tabs) : QWidget(parent), VbControl(this), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = current_;
        current_ = index;
        showCurrentPage();
        if (!quiet_ && previous != index) fire(Click, previous);
    });
    setTabs(tabs);
}

int TabStrip::Tabs() const { return int(pages_.size()); }

void TabStrip::setTabs(int count)
{
    quiet_ = true;
    while (Tabs() < count) {
        const int index = Tabs();
        auto* page = new QWidget(this);
        pages_.push_back(page);
        bar_->addTab(QStringLiteral("Tab %1").arg(index));
    }
    while (Tabs() > qMax(count, 1)) {
        bar_->removeTab(Tabs() - 1);
        delete pages_.back();
        pages_.pop_back();
    }
    quiet_ = false;
    current_ = bar_->currentIndex();
    layoutPages();
    showCurrentPage();
}

int TabStrip::Tab() const { return bar_->currentIndex(); }

void TabStrip::setTab(int index)
{
    if (index < 0 || index >= Tabs() || index == Tab()) return;
    bar_->setCurrentIndex(index); // Click through currentChanged
}

QString TabStrip::TabCaption(int index) const { return bar_->tabText(index); }
void TabStrip::setTabCaption(int index, const QString& caption) { bar_->setTabText(index, caption); }
bool TabStrip::TabVisible(int index) const { return bar_->isTabVisible(index); }
void TabStrip::setTabVisible(int index, bool visible) { bar_->setTabVisible(index, visible); }
bool TabStrip::TabEnabled(int index) const { return bar_->isTabEnabled(index); }
void TabStrip::setTabEnabled(int index, bool enabled) { bar_->setTabEnabled(index, enabled); }
int TabStrip::TabHeight() const { return pixelsToTwips(bar_->sizeHint().height()); }

QWidget* TabStrip::page(int index) const { return index >= 0 && index < Tabs() ? pages_[std::size_t(index)] : nullptr; }

void TabStrip::showCurrentPage()
{
    for (int i = 0; i < Tabs(); ++i) pages_[std::size_t(i)]->setVisible(i == current_);
    bar_->raise();
}

void TabStrip::layoutPages()
{
    for (QWidget* page : pages_) page->setGeometry(rect());
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    bar_->raise();
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace platform
