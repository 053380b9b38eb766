#pragma once

#include "engine/page_view.h"
#include "widgets/app_layer.h"

// The news popup: a strip of pictures to swipe through, last item first, with the title and the text of the one in
// view. A tap opens its link. It is built once from the news that `networkTool` holds, and its host adds the buttons.
class NewLayer : public AppLayer<NewLayer> {
public:
    bool init() override;

private:
    void readNews();
    void addPages(Node& panel);
    void addTexts(Node& panel);
    void addDots();
    void pageViewEvent();
    void nextCallback() {}

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    // One entry for each page. Without news, the titles and the contents hold a notice instead.
    std::vector<std::string> newsTitles;
    std::vector<std::string> newsImageNames;
    std::vector<std::string> newsContents;
    std::vector<std::string> newsLinks;

    engine::PageView* newsPageView = nullptr;
    Label* newsTitleLabel = nullptr;
    Label* newsContentLabel = nullptr;
    int pageCount = 0;
    int currentPage = 0;
    Vec2 touchStartPos;
};
