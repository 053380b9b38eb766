#pragma once

#include "widgets/polling_layer.h"

// The base of a layer that downloads a list of pictures one after the other. Each picture has a poll of its own, so
// the time-out applies to each and not to the list.
class PictureFetchingLayer : public PollingLayer {
public:
    // The head pictures' paths on the resource server, and which of them is being fetched.
    std::vector<std::string> headPicNames;
    std::size_t headPicIndex = 0;

protected:
    // These forget how the last download of the kind ended, so that an old "YES" cannot count for the new one.
    static void downloadHeadPic(const std::string& path);
    static void downloadNewsPic(const std::string& base, const std::string& path);
    static bool hasHeadPicArrived();
    static bool hasNewsPicArrived();

    // Downloads the head picture at `headPicIndex` and polls for it with `step`; false when the list has run out.
    template <class T>
    bool fetchHeadPic(void (T::*step)()) {
        if (headPicIndex >= headPicNames.size()) return false;
        downloadHeadPic(headPicNames[headPicIndex]);
        startPoll(step);
        return true;
    }

    // For `step` to call once a frame. It moves on through the list, and is answered when the last picture is there.
    template <class T>
    Poll pollHeadPics(void (T::*step)(), bool arrived) {
        const Poll outcome = poll(step, arrived);
        if (outcome != Poll::Answered) return outcome;
        ++headPicIndex;
        return fetchHeadPic(step) ? Poll::Waiting : Poll::Answered;
    }
};

// Where the news picture or app icon with that file name is found.
std::string newsPicture(const std::string& fileName);
