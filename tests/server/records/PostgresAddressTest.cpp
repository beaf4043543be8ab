// Addresses of the shared store: which locations name one, and a password that never reaches a message in
// any spelling the address gives it.
#include "records/DdzPostgresAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PostgresAddressTest, TellsAnAddressFromAFilePath) {
    for (const char* Address : {"postgresql://records:pw@db.example:5432/ddz", "postgres://localhost/ddz",
                                "postgresql://", "postgresql:///ddz?host=/run/postgresql"})
        EXPECT_TRUE(TDdzPostgresAddress::IsAddress(Address)) << Address;
    for (const char* Path : {"", "records.db", ":memory:", "/var/lib/ddz/postgresql://x", "./postgres://x",
                             "PostgreSQL://host/ddz", "postgresql:/host/ddz", "host=db dbname=ddz"})
        EXPECT_FALSE(TDdzPostgresAddress::IsAddress(Path)) << Path;
}

// An address, a message that quotes its password in some spelling, and the message as shown.
struct THidingCase {
    const char* Name;
    std::string Address;
    std::string Message;
    std::string Shown;
};

const THidingCase HidingCases[] = {
    {"as written", "postgresql://records:Secret7@db/ddz", "failed for Secret7 at db", "failed for *** at db"},
    {"percent-decoded", "postgresql://records:se%40cr%2Fet@db/ddz", "bad se@cr/et or se%40cr%2Fet",
     "bad *** or ***"},
    {"an address libpq cannot read", "postgresql://records:sec%zzret@db/ddz",
     "invalid percent-encoded token: \"sec%zzret\"", "invalid percent-encoded token: \"***\""},
    // libpq ends the password at the first '@' or '/' and reads the rest as host, port or database.
    {"a bare '@' inside the password", "postgresql://records:pa@ss@db/ddz",
     "could not translate host name \"ss@db\"; pa@ss", "could not translate host name \"***@db\"; ***"},
    {"a bare '/' inside the password", "postgresql://records:pa/ss@db/ddz",
     "invalid integer value \"pa\" for connection option \"port\"; database \"ss@db/ddz\"",
     "invalid integer value \"***\" for connection option \"port\"; database \"***@db/ddz\""},
    {"a query parameter", "postgresql://db/ddz?user=records&password=Qp%21x&sslmode=bogus",
     "Qp!x, Qp%21x, sslmode", "***, ***, sslmode"},
    {"keyword pairs, quoted", "host=db password = 'two words\\'s' dbname=ddz",
     "saw two words's and 'two words\\'s'", "saw *** and '***'"},
    {"every time it appears", "postgres://u:xyz@h/d", "xyz xyzxyz", "*** ******"},
    {"no password", "postgresql://records@db/ddz", "records@db: connection refused",
     "records@db: connection refused"},
    {"an empty password", "postgresql://records:@db/ddz", "records: refused", "records: refused"},
};

TEST(PostgresAddressTest, HidesThePasswordInEverySpelling) {
    for (const THidingCase& Case : HidingCases)
        EXPECT_EQ(TDdzPostgresAddress::HidePassword(Case.Message, Case.Address), Case.Shown) << Case.Name;
}

} // namespace
