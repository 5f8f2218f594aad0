#pragma once

// What a window answers about its own operation's access rights, for the parts of the window
// that link no widgets: a logic half asks the window that owns it.

class tM72DretsFinestra {
public:
    virtual ~tM72DretsFinestra() = default;
    // The current profile grants changing the window's existing records.
    virtual bool TeDretModificar() const = 0;
    // The current profile grants adding records in the window.
    virtual bool TeDretAlta() const = 0;
};
