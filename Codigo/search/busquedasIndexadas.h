#ifndef BUSQUEDASINDEXADAS_H
#define BUSQUEDASINDEXADAS_H

#include <QDialog>

class Settings;

// Search of women by criteria.
class busquedasIndexadas : public QDialog
{
    Q_OBJECT

public:
    explicit busquedasIndexadas(Settings *data, QWidget *parent = nullptr);
    ~busquedasIndexadas() override;

    Settings *settings;
};

#endif // BUSQUEDASINDEXADAS_H
