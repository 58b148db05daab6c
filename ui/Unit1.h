// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PascalArray.h"

#include <QWidget>
#include <initializer_list>

// Declares a window that steps through a small program, with integers for that program's values
// and labels for what is seen of them. The widget and action pointers have no initialisers here,
// so each must be assigned before anything reads it.
class EmbossedLabel;
class QAction;
class QFrame;
class QLabel;
class TBitBtn;
class TMemo;
class TTimer;

// The program's only window: the listing on the left, the visualised variables and
// the output screen on the right, the command buttons along the bottom. It also holds
// the state of the visualised program that the steps advance.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Upper bound of codem, matched by the labels code1 to code17, so the two change together.
    static constexpr int ListingLines = 17;
    // Bounds both mm and m, so cell labels and cell values share the indexes 1 to 5.
    static constexpr int Cells = 5;
    // What a cell, X and MAX show before the run writes them.
    static inline const QString UnknownValue = QStringLiteral("?!");

    TForm1();

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QFrame* Panel5;
    QFrame* Panel6;
    QFrame* Panel7;
    QLabel* code1;
    QLabel* code2;
    QLabel* code3;
    QLabel* code4;
    QLabel* code5;
    QLabel* code6;
    QLabel* code7;
    QLabel* code8;
    QLabel* code9;
    QLabel* code10;
    QLabel* code11;
    QLabel* code12;
    QLabel* code13;
    QLabel* code14;
    QLabel* code15;
    QLabel* code16;
    QLabel* code17;
    QLabel* m1;
    QLabel* m2;
    QLabel* m3;
    QLabel* m4;
    QLabel* m5;
    QLabel* xx;
    QLabel* lMax;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    EmbossedLabel* Label6;
    EmbossedLabel* Label7;
    EmbossedLabel* Label8;
    QLabel* Label9;
    EmbossedLabel* Label10;
    TMemo* Memo1;
    TBitBtn* bbStart;
    TBitBtn* bbNext;
    TBitBtn* bbStop;
    TBitBtn* bbAuto;
    TBitBtn* bbPauseAuto;
    TTimer* Timer1;
    QObject* ActionList1;
    QAction* aStart;
    QAction* AStop;
    QAction* aAuto;
    QAction* aNext;
    QAction* ACopyCode;

    PascalArray<QLabel*, 1, Cells> mm;
    PascalArray<QLabel*, 1, ListingLines> codem;
    bool Auto = false;

    void FormCreate(QObject* Sender);
    void bbStartClick(QObject* Sender);
    void bbNextClick(QObject* Sender);
    void bbStopClick(QObject* Sender);
    void bbAutoClick(QObject* Sender);
    void bbPauseAutoClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void aStartExecute(QObject* Sender);
    void AStopExecute(QObject* Sender);
    void aAutoExecute(QObject* Sender);
    void aNextExecute(QObject* Sender);
    void ACopyCodeExecute(QObject* Sender);

private:
    enum class ButtonState { Idle, ManualRun, AutomaticRun };

    void CreateControls();
    void CreateButtons();
    void CreateActions();
    // No member stores the state passed in, so code that needs it later must tell it from
    // something else.
    void SetButtons(ButtonState state);

    void DoStep();
    void HighlightLine(int n);
    void MarkLoopLines(std::initializer_list<int> lines);
    void HighlightCell(int k, bool current);
    // Takes an int, which cannot carry UnknownValue; a box without a value goes through
    // ShowUnknown instead.
    void ShowValue(QLabel* box, int value);
    void ShowUnknown(QLabel* box);
    QString VariableShownBy(const QLabel* box) const;

    // Starts at 0, as x and max do; m has no initialiser here, so its first contents are up to
    // PascalArray.
    int NextStep = 0;
    PascalArray<int, 1, Cells> m;
    int x = 0;
    int max = 0;
};
