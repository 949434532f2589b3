-- What an ordinary PostgreSQL role needs in order to work with TQCO4, and no more.
-- Run it as the owner of the tables, once `tqco4 --init` has made them. Members of tqco4_users can
-- neither edit rights nor read, alter or remove audit entries, and write those only in their own name.

DO $$ BEGIN
  IF to_regrole('tqco4_users') IS NULL THEN CREATE ROLE tqco4_users NOLOGIN; END IF;
END $$;

GRANT SELECT ON ALL TABLES IN SCHEMA public TO tqco4_users;

-- The module's own tables.
GRANT INSERT, UPDATE, DELETE ON
  HABT, HAB, CUR, CHA, CURR,
  PGC, PGH, PCR, HCU, PCRR,
  EHC, EHCU, EHCV, EOHV, EHA, ESR, ESRC, CURN,
  EPR, EPRX, PFE, ITT, AUL, TET, MND, MNDC, RFM,
  IDD, CEVO, CEVP, CEVV, HEVQ
  TO tqco4_users;

-- The competency form makes an applicant of an employee.
GRANT INSERT ON SOL TO tqco4_users;

REVOKE ALL ON KVXLOG FROM tqco4_users;
GRANT INSERT ON KVXLOG TO tqco4_users;
ALTER TABLE KVXLOG ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS own_entries ON KVXLOG;
CREATE POLICY own_entries ON KVXLOG FOR INSERT WITH CHECK (USUARIO = session_user);
