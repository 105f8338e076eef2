#include <QApplication>

#include "vPpal.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TVentPpal ventana;
    ventana.show();
    return app.exec();
}
