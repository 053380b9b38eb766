#pragma once

enum class MailKind {
    // To the given recipient, under the subject "feedback" in the device's language, with the device's data appended.
    Feedback = 0,
    // With the given subject and text, to a recipient whom the player picks.
    Share = 1,
};
