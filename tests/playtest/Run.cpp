#include "Scenarios.h"
#include "harness/Journey.h"

Report PlayRuns(const SessionOptions& options, int)
{
    Session session{options};
    const bool stuck = !EnterBase(session);
    session.Shoot("base");

    Report report;
    report.Add("frames", session.Frames()).Add("stuck", stuck).Add("errors", session.Errors());
    report.passed = !stuck && session.Errors() == 0;
    return report;
}
