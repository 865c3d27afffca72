#pragma once

#include <QString>

#include <deque>

// The last actions of a run, for the message of a failure.
class ActionJournal {
public:
    void Note(const QString& action)
    {
        recent_.push_back(action);
        if (recent_.size() > Kept)
            recent_.pop_front();
    }

    // Returns the kept actions, oldest first, one to a line.
    QString Recent() const
    {
        QString text;
        for (const QString& action : recent_)
            text += QStringLiteral("\n  ") + action;
        return text;
    }

private:
    static constexpr std::size_t Kept = 16;
    std::deque<QString> recent_;
};
