/* The two text files that a conversion leaves in the folder of its output. */
#ifndef OSTREL_REPORTS_H_
#define OSTREL_REPORTS_H_

/* What was read, why a conversion failed, and what it had to leave out. */
#define OSTREL_READ_REPORT_NAME "lect.rap"

/* How many entities of each kind were written, and how long it took. */
#define OSTREL_WRITE_REPORT_NAME "ecrit.rap"

/* The lines of the read report that a user must hear of begin with one of these. A plain sentence follows. When a
 * conversion fails, the last error is the cause. */
#define OSTREL_REPORT_ERROR_MARK "ERROR: "
#define OSTREL_REPORT_WARNING_MARK "WARNING: "

#endif /* OSTREL_REPORTS_H_ */
