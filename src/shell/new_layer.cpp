/*
 * Shows the news as pages of pictures whose title, text and dot follow the page in view. init
 * reads the news first, because pageCount and the lists drive the building of pages, texts and
 * dots. pageViewEvent copies the current page into the labels, once when init calls it and then
 * whenever the page view reports a turn. touchBegan and touchEnded together tell a tap, which
 * opens the link, from a swipe.
 */
#include "shell/new_layer.h"

#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "resources/file_names.h"
#include "shell/picture_fetching_layer.h"

#include <cmath>

namespace {

constexpr int tagPageView = 99;
constexpr int tagFirstDot = 1;
constexpr float dotSpacing = 50;
constexpr Color otherDotColor{155, 155, 155};
// A finger that moves this far sideways is turning the pages.
constexpr float swipeDistance = 10;

} // namespace

bool NewLayer::init() {
    addScaledBackdrop(*this, 9);
    Sprite& panel = *addLargePanel(*this);
    readNews();
    addPages(panel);
    addTexts(panel);
    addDots();
    // Fills the labels and colours the dots for the opening page, so it has to follow the calls
    // that create them.
    pageViewEvent();
    listenToTouches(Swallow::No);
    return true;
}

void NewLayer::readNews() {
    const TextMaps lastFirst(networkTool->newsList.rbegin(), networkTool->newsList.rend());
    for (const TextMap& item : lastFirst) {
        newsImageNames.push_back(fileNameOf(textOf(item, "image")));
        newsContents.push_back(textOf(item, "content"));
        newsTitles.push_back(textOf(item, "title"));
        newsLinks.push_back(textOf(item, "link_url"));
    }
    // Counted before the notice goes in, so it stays 0 without news: no dots are made and
    // touchEnded opens nothing, although one title and one text exist.
    pageCount = static_cast<int>(newsTitles.size());
    if (pageCount == 0) {
        newsTitles.push_back("NEWS");
        newsContents.push_back("No more news");
    }
}

void NewLayer::addPages(Node& panel) {
    const Size pageSize = phoneOrTablet(Size{420, 325}, Size{650, 500});
    newsPageView = panel.add(make<engine::PageView>(pageSize), 11, tagPageView);
    newsPageView->position = panel.size().at(0.05f, 0.5f) - pageSize.at(0, phoneOrTablet(0.6f, 0.63f));
    newsPageView->onPageTurned = bound(&NewLayer::pageViewEvent);
    for (const std::string& name : newsImageNames) {
        Sprite* picture = addSprite(*newsPageView->addPage(), newsPicture(name), pageSize.at(0.5f, 0.5f));
        picture->setScale(phoneOrTablet(0.57f, 1.0f));
    }
}

void NewLayer::addTexts(Node& panel) {
    const Size area = panel.size();
    newsTitleLabel = addCentredLabel(panel, "", popupTitleFont(), 0.95f * area.width, area.at(0.5f, 0.9f), 12);

    const Vec2 corner = pageCount == 0 ? area.at(0.4f, 0.6f) : area.at(0.45f, 0.7f);
    newsContentLabel = addLabel(panel, "", popupContentFont(), corner, 12);
    newsContentLabel->anchor = upperLeft;
    newsContentLabel->maxLineWidth = std::trunc(0.95f * area.width);
    newsContentLabel->box = {0.5f * area.width, 0.8f * area.height};
}

void NewLayer::addDots() {
    const Vec2 first = at(0.25f, phoneOrTablet(0.2f, 0.25f));
    for (int page = 0; page < pageCount; ++page) {
        // The dots belong to the layer and not to the panel, because pageViewEvent looks them up
        // with child(). The third stands 2 * 50 = 100 to the right of the first.
        Sprite* dot = addSprite(*this, languageArt("point.png"), first + Vec2{dotSpacing * page, 0}, 10);
        dot->setScale(2);
        dot->tag = tagFirstDot + page;
    }
}

void NewLayer::pageViewEvent() {
    currentPage = newsPageView->currentPage();
    newsContentLabel->text = newsContents[currentPage];
    newsTitleLabel->text = newsTitles[currentPage];
    for (int page = 0; page < pageCount; ++page) {
        child(tagFirstDot + page)->color = page == currentPage ? accentColor : otherDotColor;
    }
}

bool NewLayer::touchBegan(const Touch& touch) {
    touchStartPos = touch.location;
    return true;
}

void NewLayer::touchEnded(const Touch& touch) {
    // The popup hears touches while it is parked too; the home menu holds its lock while it is shown.
    if (!subTouchSign || pageCount == 0) return;
    const Rect linkArea = Rect::between(at(0.1f, 0.4f), at(0.9f, 0.7f));
    // Movement up or down is not measured: a touch that starts at x 300 and ends at 309 is a tap,
    // one that ends at 310 is a swipe.
    if (!linkArea.encloses(touch.location) || std::abs(touch.location.x - touchStartPos.x) >= swipeDistance) return;

    // The index is in range, since the case without news, where newsLinks is empty, has returned
    // above.
    if (newsLinks[currentPage].empty()) {
        logInfo("no url!");
    } else {
        equipmentTool->openURl(newsLinks[currentPage]);
    }
}
