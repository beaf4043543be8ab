// A non-negative 64-bit number drawn with digit pictures over a label picture, aligned left, right or
// centred on the layout's number point ("NumAlign" 0, 1, 2). The owner sizes the control from the layout.
#pragma once

#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class TTemplateLabelPicNumber : public QWidget {
    Q_OBJECT
public:
    explicit TTemplateLabelPicNumber(QWidget* Parent = nullptr);

    void SetSkin(const TPngLabelDigits& Skin);
    void SetLayout(const TConfigLabelNumber& Layout);
    std::int64_t Value() const { return FValue; }
    // Negative values and the current value are ignored.
    void SetValue(std::int64_t Value);

    // Empty while the skin has no label picture or the layout's width is not positive.
    const std::vector<int>& Digits() const { return FDigits; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Rebuild();

    TPngLabelDigits FSkin;
    TConfigLabelNumber FLayout;
    std::int64_t FValue = 0;
    std::vector<int> FDigits;
};
