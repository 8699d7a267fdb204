#pragma once
// The sentence pool of the word-order game, drawn from the lesson's timing file.

#include "content/random.h"

#include <QString>
#include <QStringList>

namespace lumoro {

// Three parallel lists, same length, same order.
struct OrderSentencePool
{
    QStringList timeTags; // "[" time "]"
    QStringList english;
    QStringList chinese;

    void clear()
    {
        timeTags.clear();
        english.clear();
        chinese.clear();
    }
};

// Refills pool from the decoded lines of a lesson timing file: the lines are drawn in an order
// chosen by random (each remaining line equally likely), and a line joins when it reads like one
// sentence of sensible length (not a list item, a heading or a paragraph), its English ends a
// sentence somewhere (".", "?" or "!") and the pool holds no equal English text in any letter case.
void DrawOrderSentences(const QStringList& lines, Random& random, OrderSentencePool& pool);

// The same from the timing file at path (already resolved). The pool is emptied first; a missing
// or unreadable file then throws AppError. The caller seeds random from the clock; tests seed it.
void ReadOrderSentences(const QString& path, Random& random, OrderSentencePool& pool);

} // namespace lumoro
