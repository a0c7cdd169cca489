// The read-only plant catalogue. Only a small index is kept per species; a full record is read
// from the catalogue's text on demand, by list position or by species id.
#pragma once

#include "catalogue/PlantCatalogEntry.h"
#include "catalogue/PlantRecord.h"

#include <wx/string.h>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CColumnReader;

class CPlantCatalog {
public:
    CPlantCatalog();
    // Leaves the folder as it found it: the catalogue never writes a file.
    virtual ~CPlantCatalog();
    CPlantCatalog(const CPlantCatalog&) = delete;
    CPlantCatalog& operator=(const CPlantCatalog&) = delete;

    // Indexes the catalogue of the program folder (g_strAppFolder), or of `folder`. A plain
    // "baza.txt" lying there is used as it is; otherwise the shipped "baza.dat" is decoded in
    // memory, so the folder may be read-only. Neither file: an empty catalogue.
    void LoadIndex();
    void LoadIndex(const wxString& folder);

    PlantCatalogEntry* FindEntry(int id);
    int FindIndex(int id);  // list position, -1 when absent

    // False, with `record` untouched, for a position out of range or an absent id. By id, the
    // caller's m_bSeasonalPictures stays: a stored plant keeps the pictures it was placed with.
    bool ReadRecordAt(int pos, PlantRecord& record);
    bool ReadRecordById(int id, PlantRecord& record);

    // Read directly by the plant lists; entries in file order, in place until the next LoadIndex.
    int m_nCount = 0;
    std::vector<PlantCatalogEntry> m_entries;

private:
    static std::string UnscrambleDatabase(std::string scrambled);
    int BinarySearchId(int id) const;
    static int CompareIds(int a, int b);
    void ReadLine(int pos, PlantRecord& record);

    // A name the column reader had to clean (a CR in it, or over the length limit) is kept
    // apart; the entry looks at it there.
    std::string_view KeptName(std::string_view name, const std::string& scratch);

    std::string m_data;  // the plain catalogue bytes; entry offsets and names point into them
    std::deque<std::string> m_cleanedNames;  // elements never move
    int m_nCachedId = -1;
    int m_nCachedPos = -1;
    // Records already read by id: an opened project asks for the same few species again and
    // again. The catalogue does not change until the next LoadIndex.
    std::unordered_map<int, PlantRecord> m_records;
};

extern CPlantCatalog g_plantCatalog;
