// SPDX-License-Identifier: GPL-3.0-or-later
#include "BriefNotice.h"

#include "Colors.h"
#include "LabelColors.h"

// Starts as a hidden label that showFor fills and shows, until the single-shot timer hides it.
BriefNotice::BriefNotice(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(4);
    setBackground(this, clInfoBk());
    setFontColor(this, clWindowText());
    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void BriefNotice::showFor(const QString& sentence, std::chrono::milliseconds shownFor)
{
    setText(sentence);
    show();
    // Starting a running timer restarts it, so a newer sentence gets its full time.
    hideTimer.start(shownFor);
}
