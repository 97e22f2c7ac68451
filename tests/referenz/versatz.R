# Regression, correlation and geometric mean regression with x as time stamps in seconds (offset
# 1,7e9): the references for tests/kern/verfahren/zusammenhang/versatz_test.cpp.
# lm(y ~ x) itself gives up at this offset (its QR rank tolerance drops x as collinear with the
# intercept), so the line is fitted on x - 1,7e9, the same model.
options(digits = 15)
x <- 1.7e9 + 1:10
y <- c(2.3, 3.9, 6.4, 7.7, 10.2, 12.1, 13.8, 16.3, 18.1, 19.7)
f <- lm(y ~ I(x - 1.7e9))
print(summary(f)$coefficients)   # b = 1.973939393939394, SE[b] = 0.0288404623426169, t = 68.44340324678313
print(anova(f))                  # SS 321.456030303, 0.548969697
print(coef(f)[1] - coef(f)[2] * 1.7e9)  # a = -3355696969.50364
ct <- cor.test(x, y)
print(ct$estimate); print(ct$p.value)   # r = 0.999147212195225, p = 2.31151906166278e-12
print(sign(cor(x, y)) * sd(y) / sd(x))  # b_GM = 1.97562418214875
