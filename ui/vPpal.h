#pragma once

#include <QMainWindow>
#include <memory>

#include "uAlgs.h"

class TVentPpal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentPpal(QWidget* parent = nullptr);

private:
    std::unique_ptr<TAlgoritmos> FAlgs;
};
