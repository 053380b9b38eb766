#pragma once

// While it lives, the HTTP client's transfer thread is held inside the step of the transfer library in which the
// last of its transfers ends, until the client next wakes that thread, as it does when it goes: the answer has then
// arrived and the thread has not yet taken it. The rest of the time the library is reached as usual.
class TransferEndHeld {
public:
    TransferEndHeld();
    // Lets the thread go, if it is still held.
    ~TransferEndHeld();
    TransferEndHeld(const TransferEndHeld&) = delete;
    TransferEndHeld& operator=(const TransferEndHeld&) = delete;

    // Returns once the thread is held there, or after a minute; whether it is.
    bool waitUntilHeld() const;
};
