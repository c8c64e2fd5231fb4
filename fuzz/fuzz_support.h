#pragma once
// What every fuzz target needs: a Qt core application, fixed clock and locale
// services, a scratch folder for readers that take a path, and the input as bytes.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Sets up once per process: services, German locale, the shared state's data folder
// (the state itself is left as the last input left it).
void einrichten();

// The input as an owning byte array (readers may keep views into it).
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input to a file of this name in the scratch folder and returns its path.
QString alsDatei(const QString& name, const uint8_t* data, size_t size);

// The scratch folder (the shared state's data folder, book "Fuzz").
QString ordner();

// Reads small numbers off the front of the input to vary what a target does.
class Wähler {
public:
    Wähler(const uint8_t*& data, size_t& size) : m_data(data), m_size(size) {}
    uint8_t byte()
    {
        if (m_size == 0) return 0;
        --m_size;
        return *m_data++;
    }

private:
    const uint8_t*& m_data;
    size_t& m_size;
};

} // namespace fuzz
