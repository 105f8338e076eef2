#include "vPpal.h"

TVentPpal::TVentPpal(QWidget* parent) : QMainWindow(parent), FAlgs(std::make_unique<TAlgoritmos>())
{
    setWindowTitle("Vartelo");
    resize(638, 450);
}
