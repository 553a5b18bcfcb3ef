#pragma once

#include <QGraphicsTextItem>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>
#include <QVariantMap>

class IVxBaseTextUser;
class QTextDocument;
class VxCoverLayer;

// The rich-text editor inside a keyboard text box (and a shape's label): a QGraphicsTextItem made a
// child of its owner, so it moves, turns and dies with it. Formats are read and written by text
// key: while the user types ("Status" 2) they land on the selection, otherwise on the whole text.
// Undo keys never reach the editor and a paste inserts plain text only; the document keeps an undo
// history only while the user types, and typing never becomes a whiteboard command.
//
// Logging: keys and state changes only, never the user's text, values or HTML.
class VxTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    explicit VxTextItem(QGraphicsItem *parent);
    ~VxTextItem() override;

    virtual QRectF textRect();
    // The document as HTML with every CSS font size multiplied by the content scale.
    virtual QString toScaledHtml();
    // Sets HTML whose font sizes are divided by the content scale, then reports a modification.
    virtual void setScaledHtml(const QString &html);
    // Connects the document to this item and its owner and installs it (the item takes a
    // document parented elsewhere as it is; the caller keeps ownership).
    virtual void attachDocument(QTextDocument *doc);

    QVariant getParameters(const QString &key);
    void setParameters(const QString &key, const QVariant &value);
    static bool isFormatParameter(const QString &key);
    // The format at the caret (or of the selection's first character) as a map of format keys.
    QVariantMap currentFormat();
    // The smallest size that holds the text: one ideograph U+554A of the largest font used plus
    // the widest list indent, by one line of the largest font, plus the root frame's margins.
    QSize contentSize();
    QRectF contentRect();
    void setTextRect(QRectF rect);
    // Moves to rect's top-left and takes its size, never below contentSize(). The lines wrap at
    // that width unless fixWidth is false and they still grow freely.
    void fitToRect(QRectF rect, bool fixWidth);
    void setCoverLayer(VxCoverLayer *layer);
    void setDocumentMargin(double margin);
    void selectAll();
    // The defaults of a new text; leaves no trace in the document's undo history.
    void setTextFont(QString family, int size, QString color, int alignment);
    void setTextAlignmentNoEditable(int code);

    // Merged into the selection, or into the caret's format when nothing is selected.
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    void setFontStrikeOut(bool strikeOut);
    void setFontFamily(const QString &family);
    void setFontPointSize(double size);
    void setTextColor(const QColor &colour);

    // Whole-text setters; the caret ends at the end of the text.
    void applyTextColorToAll(const QColor &colour);
    void setScriptAll(int code);
    void setListStyle(int code);
    void setListStyleAll(int code);
    // Sets the alpha of each selected character's own colour (of the caret's format without a
    // selection).
    void setTextAlpha(double alpha);

    // Routes the item's scene events through eventFilter first.
    bool sceneEvent(QEvent *event) override;
    // Ctrl+Z and Ctrl+Y (with any other modifier) are consumed: the editor's own undo and redo
    // are never driven by the keyboard.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

    // Factor between the font sizes inside the document and those this item reports and takes
    // (1 in this system: sizes are stored as shown).
    double contentScale() const { return m_contentScale; }
    void setContentScale(double scale)
    {
        if (scale > 0)
            m_contentScale = scale;
    }

public slots:
    void sltUndoCommandAdded();
    void sltTextChanged();
    void sltTextChanged(int position, int charsRemoved, int charsAdded);
    void sltCursorPositionChange();
    void sltDocumentSizeChanged(QSizeF size);

protected:
    // A paste inserts the clipboard's text as plain text in the caret's format.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setStatus(int state);
    void readFrameMargins(QTextDocument *doc);
    // The character format's font with what it leaves unset taken from the document's default.
    QFont effectiveFont(const QTextCharFormat &format);
    // The colour a character shows: its own foreground, else the item's default text colour.
    QColor foregroundColour(const QTextCharFormat &format);
    void mergeFormatOnSelection(const QTextCharFormat &format);
    void mergeFormatOnWholeText(const QTextCharFormat &format);
    // On the selection while the user types, on the whole text otherwise.
    void applyCharFormat(const QTextCharFormat &format);
    void fitListIndents();
    void pasteClipboard(QKeyEvent *event);
    QString rescaledFontSizes(const QString &html, bool toShown);

    int m_nState = 0;
    float m_alpha = -1.0f;
    QRectF m_textRect { 0, 0, 100, 100 };
    int m_frameMargins[4] = { 0, 0, 0, 0 };
    IVxBaseTextUser *m_owner = nullptr;
    int m_verticalAlign = 0;
    VxCoverLayer *m_coverLayer = nullptr;
    double m_contentScale = 1.0;
    QTextCharFormat m_lastFormat;
};
