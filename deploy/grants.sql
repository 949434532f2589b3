-- What an ordinary PostgreSQL role needs in order to work with TQCO4, and no more.
-- Run it as the owner of the tables, once `tqco4 --init` has made them. Only the owner and the
-- members of tqco4_users may connect. Members can neither edit rights nor read, alter or remove
-- audit entries; they write those only in their own name, and dated by the server's clock.

-- The role is the whole server's: another database of it may be making it at the same moment.
DO $$ BEGIN
  IF to_regrole('tqco4_users') IS NULL THEN CREATE ROLE tqco4_users NOLOGIN; END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END $$;

-- Any role that can connect can take the lock under which TQCO4 writes, so nobody else may.
-- A session that stops answering (a suspended laptop) is ended within 30 seconds, lock and all,
-- and so is one left idle in a transaction. A member's session that is idle outside a transaction
-- is ended after 30 seconds too, and its statements are stopped after 30 seconds; the owner, who
-- loads the tables, has neither of these two limits. All of them are defaults, which a member may
-- change for their own sessions: the server allows no more. TQCO4 sets its own.
DO $$ BEGIN
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO tqco4_users', current_database());
  EXECUTE format('ALTER DATABASE %I SET idle_in_transaction_session_timeout = ''30s''',
    current_database());
  EXECUTE format('ALTER DATABASE %I SET idle_session_timeout = ''30s''', current_database());
  EXECUTE format('ALTER DATABASE %I SET statement_timeout = ''30s''', current_database());
  EXECUTE format('ALTER ROLE CURRENT_USER IN DATABASE %I SET idle_session_timeout = 0',
    current_database());
  EXECUTE format('ALTER ROLE CURRENT_USER IN DATABASE %I SET statement_timeout = 0',
    current_database());
  EXECUTE format('ALTER DATABASE %I SET tcp_keepalives_idle = 10', current_database());
  EXECUTE format('ALTER DATABASE %I SET tcp_keepalives_interval = 5', current_database());
  EXECUTE format('ALTER DATABASE %I SET tcp_keepalives_count = 3', current_database());
  EXECUTE format('ALTER DATABASE %I SET tcp_user_timeout = ''30s''', current_database());
END $$;

-- No member may take every connection that the server has: 10 let TQCO4 keep nine windows open.
-- A member made without a limit is given this one.
DO $$ DECLARE member regrole; BEGIN
  FOR member IN SELECT m.member::regrole FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member
      WHERE m.roleid = 'tqco4_users'::regrole AND r.rolconnlimit = -1 LOOP
    EXECUTE format('ALTER ROLE %s CONNECTION LIMIT 10', member);
  END LOOP;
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

-- The server numbers the entries: whoever chose CNSLOG could take the numbers of entries to come.
REVOKE ALL ON KVXLOG FROM tqco4_users;
GRANT INSERT (ETIQUETA, ARCHIVO, IMAGEN, ACCION, USUARIO, FECHA, HORA) ON KVXLOG TO tqco4_users;
ALTER TABLE KVXLOG ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS own_entries ON KVXLOG;
CREATE POLICY own_entries ON KVXLOG FOR INSERT WITH CHECK (USUARIO = session_user);

-- A member's entries take the server's date and time, in the time zone of this script's session,
-- whatever the workstation's clock or the member's session says.
DO $$ BEGIN
  EXECUTE format($function$
    CREATE OR REPLACE FUNCTION kvxlog_server_clock() RETURNS trigger
      LANGUAGE plpgsql SET search_path = pg_catalog AS $body$
    DECLARE
      moment timestamp := clock_timestamp() AT TIME ZONE %L;
    BEGIN
      IF pg_has_role(session_user, 'tqco4_users', 'MEMBER') THEN
        NEW.FECHA := moment::date;
        NEW.HORA := floor(extract(epoch FROM moment::time) * 100)::integer + 1;
      END IF;
      RETURN NEW;
    END $body$ $function$, current_setting('TimeZone'));
END $$;
CREATE OR REPLACE TRIGGER server_clock BEFORE INSERT ON KVXLOG
  FOR EACH ROW EXECUTE FUNCTION kvxlog_server_clock();
