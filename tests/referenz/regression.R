# Reference values of the least-squares line and its checks (tests/kern/verfahren/zusammenhang).
# Rscript tests/referenz/regression.R
options(digits = 15)
x <- c(1.2, 2.5, 3.1, 4.8, 5.0, 6.3, 7.7, 8.1, 9.4, 10.6, 11.2, 12.9)
y <- c(3.1, 4.9, 6.2, 8.8, 9.1, 11.9, 13.8, 14.1, 17.2, 19.0, 20.3, 23.5)
m <- lm(y ~ x)
s <- summary(m)
print(coef(s))                                   # a, b with SE, t, p
cat("r =", cor(x, y), " R2 =", s$r.squared, " adjR2 =", s$adj.r.squared, "\n")
cat("sigma =", s$sigma, "\n")
ct <- cor.test(x, y)                             # Pearson t and p
cat("t_r =", ct$statistic, " p_r =", ct$p.value, "\n")
print(anova(m))                                  # SS, MS, F, p
e <- residuals(m)
cat("DW d =", sum(diff(e)^2) / sum(e^2), "\n")   # Durbin-Watson by its formula
sp <- cor.test(x, abs(e), method = "spearman", exact = FALSE)  # t approximation with n - 2 df
cat("rs =", sp$estimate, " p =", sp$p.value, "\n")
cat("shapiro p =", shapiro.test(e)$p.value, "\n")
