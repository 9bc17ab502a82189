# Writes the column `language` of a table of texts (see LanguageLibrary.cmake) into the include file `output`: the number of
# texts and, for the resource compiler, their string table.

function fail(message) {
  print FILENAME ": error: " message > "/dev/stderr"
  exit 1
}

function entry(id, text) {
  gsub(/"/, "\"\"", text)
  if (text != "") print "  " id ", \"" text "\"" > output
}

BEGIN { FS = "\t"; count = 0 }
{ sub(/\r$/, "") }
/^(#|$)/ { next }

!has_head {
  has_head = 1
  for (i = 1; i <= NF; ++i) if ($i == language) column = i
  next
}

{ texts[++count] = $column }

END {
  if (!column) fail("no column for the language " language)
  offset = count < 4000 ? 4000 : 8000
  if (count > offset) fail("more than " offset " texts")

  print "#define TEXT_COUNT " count "\n#ifdef RC_INVOKED\nSTRINGTABLE\nBEGIN" > output
  for (id = 1; id <= count; ++id) {
    entry(id, texts[id])
    if (language == "DE") entry(offset + id, texts[id])
  }
  print "END\n#endif" > output
}
