# The R exports among the text-file cases (tests/textdateien), written by R itself:
#   cd tests/textdateien && Rscript ../referenz/textdateien.R
# write.csv: comma, decimal point, row names in quotes under an empty quoted name, strings quoted,
# missing values as NA, LF line ends. write.csv2: the same with semicolon and decimal comma.
d <- data.frame(Gruppe = c("A", "B", NA, "Ä"),
                Gewicht = c(72.5, 80.25, 65, NA),
                Anzahl = c(3L, NA, 12L, 7L))
write.csv(d, "r_write_csv.csv")
write.csv2(d, "r_write_csv2.csv")
write.csv(d, "r_write_csv_ohne_zeilennamen.csv", row.names = FALSE)
