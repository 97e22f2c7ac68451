#include "kern/verfahren/rechnung.h"

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

const std::string& Felder::Text(const std::string& name) const {
    static const std::string leer;
    const auto it = werte_.find(name);
    return it == werte_.end() ? leer : it->second;
}

int Felder::Index(const std::string& name) const {
    const auto wert = GanzzahlLesen(Text(name));
    return wert ? static_cast<int>(*wert) : -1;
}

bool Felder::An(const std::string& name) const { return Text(name) == "an"; }

const Verfahren* VerfahrenNamens(const std::string& name) {
    for (const Verfahren* v : AlleVerfahren())
        if (v->Name == name) return v;
    return nullptr;
}

}  // namespace vek
