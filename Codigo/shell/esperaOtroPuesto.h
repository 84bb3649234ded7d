#ifndef ESPERAOTROPUESTO_H
#define ESPERAOTROPUESTO_H

class guardarBaseDatos;

// The wait cursor while one of the controller's writes waits for another
// workstation: put when the writer starts waiting for a lock on the database
// file, taken away when the guard ends with the write. A write that finds the
// file free changes nothing. The writer waits in the GUI thread, where no
// event is handled meanwhile: the cursor is the sign that the program is
// waiting, not stuck.
//
// Made right after the writer, in the same scope, so that it ends first.
class esperaOtroPuesto
{
public:
    explicit esperaOtroPuesto(guardarBaseDatos &escritor);
    ~esperaOtroPuesto();
    esperaOtroPuesto(const esperaOtroPuesto &) = delete;
    esperaOtroPuesto &operator=(const esperaOtroPuesto &) = delete;

private:
    void mostrar();

    guardarBaseDatos &escritor;
    bool puesto = false;
};

#endif // ESPERAOTROPUESTO_H
