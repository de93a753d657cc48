#pragma once

#include "Language.h"

#include <QString>

// Whether a help topic's text answers a keyword: every word of the keyword begins a
// word of the text, without regard to case, accents or punctuation ("report" finds
// "Reports", "rl-1" finds "RL-1"). Words written together or apart are the same word,
// so "backup" finds "back up" and "back up" finds "backup". An empty keyword answers
// every topic.
bool HelpTextMatches(const QString &text, const QString &keyword);

// The help document to show in `language` for the document at `path` (the English one):
// in French, the French document beside it ("Tlv01W-fr.HLP" beside "Tlv01W.HLP"), else
// the shipped French one; `path` itself when there is no French document.
QString HelpDocumentIn(Language language, const QString &path);
