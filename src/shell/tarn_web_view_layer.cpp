/*
 * Loads the privacy page out of sight behind a spinner and shows it once it has arrived.
 * addWebView sets the callbacks before it starts the load; pageFailed reloads, and pageFinished
 * reveals the page and cancels the alert. If tanchuan fires first, it raises the alert and hides
 * the spinner, but does not stop the reloading.
 */
#include "shell/tarn_web_view_layer.h"

#include "app/settings.h"
#include "platform/android_equipment_tool.h"

#include <utility>

namespace {

constexpr float timeoutSeconds = 30;

} // namespace

bool TarnWebViewLayer::init() {
    addSprite(*this, commonArt("web_bg.png"), at(0.5f, 0.5f));
    addSprite(*this, commonArt("web_white.jpg"), at(0.5f, 0.4f));
    addWebView();

    const auto close = button(commonArt("web_close.png"), at(0.95f, 0.95f), &TarnWebViewLayer::closeCallback);
    close->setScale(phoneOrTablet(0.9f, 0.8f));
    addMenu(*this, {close}, 3);
    addLabel(*this, "Info", systemFont(phoneOrTablet(60, 80)), at(0.5f, 0.95f), 4, engine::white);

    loadingSprite = addSprite(*this, commonArt("web_loading.png"), at(0.5f, 0.5f), 20);
    loadingSprite->run(spinning());
    scheduleOnce(timeoutSeconds, &TarnWebViewLayer::tanchuan);
    return true;
}

void TarnWebViewLayer::addWebView() {
    webView = add(make<engine::WebView>(Size{windowSize().width, 0.9f * windowSize().height}));
    webView->visible = false;
    webView->scalesPagesToFit = true;
    webView->shouldLoad = [](const std::string& address) {
        logInfo("loading ", address);
        return true;
    };
    webView->onFinished = [this](const std::string& address) { pageFinished(address); };
    webView->onFailed = [this](const std::string& address) { pageFailed(address); };
    webView->load(settings::privacyPolicyUrl);
}

void TarnWebViewLayer::pageFinished(const std::string& address) {
    logInfo("finished loading ", address);
    // A failed load is taken to report its end as well. That report uses up the flag and is
    // ignored; the next one, from the reload, shows the page.
    if (std::exchange(loadFailed, false)) return;

    pageLoaded = true;
    unschedule(&TarnWebViewLayer::tanchuan);
    loadingSprite->visible = false;
    webView->visible = true;
}

void TarnWebViewLayer::pageFailed(const std::string& address) {
    loadFailed = true;
    logInfo("failed to load ", address);
    webView->reload();
}

void TarnWebViewLayer::tanchuan() {
    if (pageLoaded) return;
    logInfo("timed out waiting for the privacy page");
    androidEquipmentTool->showMessageOfWebView("Network Error", "Sorry,we are unable to connect server at this time. "
                                                                "Please check your internet connection and try again.");
    // pageFinished makes the view visible again if a reload succeeds after the alert.
    webView->visible = false;
    loadingSprite->visible = false;
}

void TarnWebViewLayer::closeCallback() {
    subTouchSign = false;
    // Comes last, as leaving the parent may destroy the layer.
    removeFromParent();
}
