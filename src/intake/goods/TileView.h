#pragma once

#include "intake/goods/TilePainter.h"

#include <QAbstractScrollArea>

namespace intake {

/// Goods as tiles. Only those in sight are painted, so that a long menu costs no more than a short one.
/// The arrow keys move among them; Enter, "+" and "-" click.
class TileView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Arrangement {
        Scrolling, ///< as many columns as fit
        Paged,     ///< one page fills the view and leaves its last cell free
    };

    static constexpr int PageColumns = 3;
    static constexpr int PageRows = 7;
    static constexpr int TilesPerPage = PageColumns * PageRows - 1;
    static constexpr int TileGap = 4;

    explicit TileView(Arrangement arrangement, QWidget* parent = nullptr);

    const std::vector<MenuTile>& tiles() const { return m_tiles; }

    /// Shows them from the first on.
    void setTiles(std::vector<MenuTile> tiles);
    void setSoldOut(const QString& goodsNo, bool soldOut);

    /// In the viewport's coordinates.
    QRect tileRect(int index) const;

signals:
    void tileClicked(const intake::MenuTile& tile, intake::TilePart part);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Hit {
        int index = 0;
        TilePart part = TilePart::Name;

        bool operator==(const Hit&) const = default;
    };

    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    int columnCount() const;
    QSize cellSize() const;
    std::optional<Hit> hitAt(QPoint point) const;
    void setHovered(std::optional<Hit> hit);
    void moveCurrent(int step);
    void click(Hit hit);
    void updateScrollRange();

    Arrangement m_arrangement;
    std::vector<MenuTile> m_tiles;
    std::optional<Hit> m_hovered;
    std::optional<Hit> m_pressed;
    int m_current = 0;
};

} // namespace intake
