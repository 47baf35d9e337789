/*
 * Probes each record's lock, counting refusals and returning at once what it gets; without a
 * usable table the count is 0.
 */
#include "shell/useranzahl.h"

#include "db/base/dbsys.h"

int USERANZAHL()
{
    dbSYS stations;
    if (!stations.Used())
        return 0;
    int count = 0;
    for (bool more = stations.GoTop() && !stations.EoF(); more; more = stations.Skip() && !stations.EoF()) {
        if (stations.superRLOCK())
            stations.superUNlock();
        else
            ++count;
    }
    stations.Close();
    return count;
}
