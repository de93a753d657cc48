<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>Database</name>
    <message>
        <source> (No employees) </source>
        <translation> (Aucun employé) </translation>
    </message>
    <message>
        <source> %1 employees </source>
        <translation> %1 employés </translation>
    </message>
    <message>
        <source> %1 employee </source>
        <translation> %1 employé </translation>
    </message>
    <message>
        <source>Vehicle Information - %1</source>
        <translation>Renseignements sur le véhicule - %1</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Argument non valide.</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Mise à jour ou annulation sans ajout ni modification en cours.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship.</source>
        <translation>Les modifications demandées dans la table n&apos;ont pas été faites, car elles auraient créé des valeurs en double dans l&apos;index, la clé primaire ou la relation.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Not enough space on disk.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only.</source>
        <translation>Mise à jour impossible. La base de données ou l&apos;objet est en lecture seule.</translation>
    </message>
    <message>
        <source>You tried to commit or rollback a transaction without first beginning a transaction.</source>
        <translation>Vous avez tenté de valider ou d&apos;annuler une transaction sans l&apos;avoir commencée.</translation>
    </message>
    <message>
        <source>System resource exceeded.</source>
        <translation>Ressources système dépassées.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; is already opened exclusively by another user.</source>
        <translation>La table «&#xa0;%1&#xa0;» est déjà ouverte en mode exclusif par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; already exists.</source>
        <translation>La table «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>Disk or network error.</source>
        <translation>Erreur de disque ou de réseau.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid path.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chemin valide.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;; file already in use.</source>
        <translation>Impossible d&apos;utiliser «&#xa0;%1&#xa0;»&#xa0;: fichier déjà en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Cannot open database &apos;%1&apos;. It may not be a database that your application recognizes, or the file may be corrupt.</source>
        <translation>Impossible d&apos;ouvrir la base de données «&#xa0;%1&#xa0;». Ce n&apos;est peut-être pas une base de données que le programme reconnaît, ou le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t repair this database.</source>
        <translation>Impossible de réparer cette base de données.</translation>
    </message>
    <message>
        <source>Cannot open the file &apos;%1&apos;. It is already opened exclusively by another user, or you need permission to view its data.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». Il est déjà ouvert en mode exclusif par un autre utilisateur, ou vous n&apos;avez pas la permission d&apos;en voir les données.</translation>
    </message>
    <message>
        <source>Too few parameters. Expected 1.</source>
        <translation>Trop peu de paramètres. 1 attendu.</translation>
    </message>
    <message>
        <source>Syntax error in query expression &apos;%1&apos;.</source>
        <translation>Erreur de syntaxe dans l&apos;expression de requête «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot find the input table or query &apos;%1&apos;. Make sure it exists and that its name is spelled correctly.</source>
        <translation>La table ou la requête source «&#xa0;%1&#xa0;» est introuvable. Vérifiez qu&apos;elle existe et que son nom est bien orthographié.</translation>
    </message>
    <message>
        <source>The specified field &apos;%1&apos; could refer to more than one table listed in the FROM clause of your SQL statement.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» peut désigner plus d&apos;une des tables nommées dans la clause FROM de l&apos;instruction SQL.</translation>
    </message>
    <message>
        <source>Undefined function &apos;%1&apos; in expression.</source>
        <translation>Fonction «&#xa0;%1&#xa0;» non définie dans l&apos;expression.</translation>
    </message>
    <message>
        <source>Cannot update &apos;%1&apos;; field not updatable.</source>
        <translation>Impossible de mettre à jour «&#xa0;%1&#xa0;»&#xa0;: ce champ ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The INSERT INTO statement contains the following unknown field name: &apos;%1&apos;. Make sure you have typed the name correctly, and try the operation again.</source>
        <translation>L&apos;instruction INSERT INTO contient le nom de champ inconnu suivant&#xa0;: «&#xa0;%1&#xa0;». Vérifiez que le nom est bien écrit, puis recommencez.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Signet non valide.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add.  Try inserting or pasting less data.</source>
        <translation>Le champ est trop petit pour recevoir la quantité de données que vous avez tenté d&apos;ajouter.  Insérez ou collez moins de données.</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>L&apos;enregistrement est supprimé.</translation>
    </message>
    <message>
        <source>Cannot define field more than once.</source>
        <translation>Impossible de définir un champ plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>No field defined--cannot append TableDef or Index.</source>
        <translation>Aucun champ défini&#xa0;: impossible d&apos;ajouter la table ou l&apos;index.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is already in use by another person or process.</source>
        <translation>La base de données «&#xa0;%1&#xa0;» est déjà utilisée par une autre personne ou un autre processus.</translation>
    </message>
    <message>
        <source>Database already exists.</source>
        <translation>La base de données existe déjà.</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock table &apos;%1&apos;; currently in use by another user.</source>
        <translation>Impossible de verrouiller la table «&#xa0;%1&#xa0;»&#xa0;: elle est utilisée par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Invalid field data type.</source>
        <translation>Type de données de champ non valide.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update; currently locked by another user.</source>
        <translation>Mise à jour impossible&#xa0;: verrouillé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Item not found in this collection.</source>
        <translation>Élément introuvable dans cette collection.</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be a zero-length string.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne peut pas être une chaîne vide.</translation>
    </message>
    <message>
        <source>You attempted to open a database that is already opened exclusively by another user.</source>
        <translation>Vous avez tenté d&apos;ouvrir une base de données déjà ouverte en mode exclusif par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Object invalid or no longer set.</source>
        <translation>Objet non valide ou qui n&apos;est plus défini.</translation>
    </message>
    <message>
        <source>Data type conversion error.</source>
        <translation>Erreur de conversion de type de données.</translation>
    </message>
    <message>
        <source>Tolvane cannot write in the folder %1, which holds its database %2.  Allow writing in that folder and start Tolvane again.  OK to exit.</source>
        <translation>Tolvane ne peut pas écrire dans le dossier %1, qui contient sa base de données %2.  Autorisez l&apos;écriture dans ce dossier et relancez Tolvane.  OK pour quitter.</translation>
    </message>
    <message>
        <source>Tolvane cannot write to its database %1.  Allow writing to that file and start Tolvane again.  OK to exit.</source>
        <translation>Tolvane ne peut pas écrire dans sa base de données %1.  Autorisez l&apos;écriture dans ce fichier et relancez Tolvane.  OK pour quitter.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tolvane database.  Restore it from a backup.  The file was left as it was.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données Tolvane.  Restaurez-le à partir d&apos;une copie de sauvegarde.  Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged.  Database Repair on the File menu can mend it.  The file was left as it was.</source>
        <translation>Le fichier de base de données %1 est endommagé.  La commande Réparer la base de données du menu Fichier peut le réparer.  Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The Tolvane database file may be opened exclusively by another user.  Correct the problem and start Tolvane again.  OK to exit.</source>
        <translation>Le fichier de base de données de Tolvane est peut-être ouvert en mode exclusif par un autre utilisateur.  Corrigez le problème et relancez Tolvane.  OK pour quitter.</translation>
    </message>
    <message>
        <source>There is unrecoverable damage in the Company table. You should restore the file from a backup.  Database Repair is aborted.</source>
        <translation>La table des entreprises (Company) est endommagée sans possibilité de récupération. Restaurez le fichier à partir d&apos;une copie de sauvegarde.  La réparation de la base de données est abandonnée.</translation>
    </message>
    <message>
        <source>This database cannot be opened. It may not be a database. You should restore it from a backup.</source>
        <translation>Impossible d&apos;ouvrir cette base de données. Ce n&apos;est peut-être pas une base de données. Restaurez-la à partir d&apos;une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>This database cannot be repaired. You should restore it from a backup.</source>
        <translation>Cette base de données ne peut pas être réparée. Restaurez-la à partir d&apos;une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>That database is being accessed by another user. Have other users close the database and try again.</source>
        <translation>Un autre utilisateur accède à cette base de données. Demandez aux autres utilisateurs de la fermer, puis recommencez.</translation>
    </message>
    <message>
        <source>No other users may access the database during this operation. Have other users close the database and try again.</source>
        <translation>Aucun autre utilisateur ne peut accéder à la base de données pendant cette opération. Demandez aux autres utilisateurs de la fermer, puis recommencez.</translation>
    </message>
    <message>
        <source>The database %1 was damaged.  The records that could still be read were saved in a repaired database in its place; the damaged original was kept as %2.
</source>
        <translation>La base de données %1 était endommagée.  Les enregistrements encore lisibles ont été sauvegardés dans une base de données réparée qui la remplace; l&apos;original endommagé a été conservé sous le nom %2.
</translation>
    </message>
    <message>
        <source>%1: %2 record kept</source>
        <translation>%1&#xa0;: %2 enregistrement conservé</translation>
    </message>
    <message>
        <source>%1: %2 records kept</source>
        <translation>%1&#xa0;: %2 enregistrements conservés</translation>
    </message>
    <message>
        <source>, %1 could not be read: %2</source>
        <translation>, %1 illisible(s)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records whose company or employee could not be read were filed under new records, so that you can find them and correct them: %1.</source>
        <translation>Les enregistrements dont l&apos;entreprise ou l&apos;employé était illisible ont été classés sous de nouveaux enregistrements, pour que vous puissiez les retrouver et les corriger&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Do you want to cancel Database Repair?</source>
        <translation>Voulez-vous annuler la réparation de la base de données?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Database Repair is finished, but not every record could be saved.</source>
        <translation>La réparation de la base de données est terminée, mais certains enregistrements n&apos;ont pas pu être sauvegardés.</translation>
    </message>
    <message>
        <source>Procedure complete.</source>
        <translation>Opération terminée.</translation>
    </message>
    <message>
        <source>Occurences of null values: %1</source>
        <translation>Valeurs nulles trouvées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Low-level repair</source>
        <translation>Réparation de bas niveau</translation>
    </message>
    <message>
        <source>Database Repair</source>
        <translation>Réparation de la base de données</translation>
    </message>
    <message>
        <source>Compacting database</source>
        <translation>Compactage de la base de données</translation>
    </message>
    <message>
        <source>Checking database structures</source>
        <translation>Vérification de la structure de la base de données</translation>
    </message>
    <message>
        <source>Fixing null values</source>
        <translation>Correction des valeurs nulles</translation>
    </message>
    <message>
        <source>The 2000 database %1 is not a Tolvane database: it holds no companies, employees or vehicles.</source>
        <translation>La base de données 2000 %1 n&apos;est pas une base de données Tolvane&#xa0;: elle ne contient aucune entreprise, aucun employé ni aucun véhicule.</translation>
    </message>
    <message>
        <source>The 2000 database %1 is not a Tolvane database of that year: it lacks %2.</source>
        <translation>La base de données 2000 %1 n&apos;est pas une base de données Tolvane de cette année&#xa0;: il lui manque %2.</translation>
    </message>
    <message>
        <source>Tolvane could not read the 2000 database %1: %2.</source>
        <translation>Tolvane n&apos;a pas pu lire la base de données 2000 %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tolvane could not copy the 2000 database %1 into the folder %2: %3.</source>
        <translation>Tolvane n&apos;a pas pu copier la base de données 2000 %1 dans le dossier %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The permanent information (companies, employees and vehicles) entered in the 2000 Tolvane program has been brought forward into the 2001 Tolvane database.

If you entered planning information for the year 2001 (kilometers, reimbursements, pay periods to date, etc.) in the 2000 program, you have the option to bring it forward so that last year&apos;s PLANNING information becomes this year&apos;s CURRENT information.  Select Yes to bring this information forward, or No to set current year values to zero.

</source>
        <translation>Les renseignements permanents (entreprises, employés et véhicules) saisis dans le programme Tolvane 2000 ont été reportés dans la base de données Tolvane 2001.

Si vous avez saisi des renseignements de planification pour l&apos;année 2001 (kilomètres, remboursements, périodes de paie à ce jour, etc.) dans le programme 2000, vous pouvez les reporter pour que les renseignements de PLANIFICATION de l&apos;an dernier deviennent les renseignements COURANTS de cette année.  Choisissez Oui pour reporter ces renseignements, ou Non pour mettre à zéro les valeurs de l&apos;année courante.

</translation>
    </message>
    <message>
        <source>The 2000 database %1 is a folder, not a file.</source>
        <translation>La base de données 2000 %1 est un dossier, non un fichier.</translation>
    </message>
    <message>
        <source>The 2000 database %1 is missing.</source>
        <translation>La base de données 2000 %1 est introuvable.</translation>
    </message>
    <message>
        <source>The 2000 database %1 is empty: it is not a Tolvane database.</source>
        <translation>La base de données 2000 %1 est vide&#xa0;: ce n&apos;est pas une base de données Tolvane.</translation>
    </message>
    <message>
        <source>The 2000 database %1 is not a Tolvane database.</source>
        <translation>La base de données 2000 %1 n&apos;est pas une base de données Tolvane.</translation>
    </message>
    <message>
        <source>The 2000 database %1 is damaged, so it cannot be brought forward.  Restore it from a backup.</source>
        <translation>La base de données 2000 %1 est endommagée et ne peut donc pas être reportée.  Restaurez-la à partir d&apos;une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>Bring Planning Information Forward?</source>
        <translation>Reporter les renseignements de planification?</translation>
    </message>
    <message>
        <source>Recovered company %1</source>
        <translation>Entreprise récupérée %1</translation>
    </message>
    <message>
        <source>Recovered employee %1</source>
        <translation>Employé récupéré %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Maximum number of fields in a table is exceeded.</source>
        <translation>Le nombre maximal de champs d&apos;une table est dépassé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error has occurred while updating the structure of the database. Please check %1 for duplicate records.  Press OK to continue.</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour de la structure de la base de données. Vérifiez si %1 contient des enregistrements en double.  Appuyez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 autres</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>1 value in the table %1 of %2 could not be read or did not fit its field when the structure of the database was updated, and was replaced by the field&apos;s default (0, No or blank): %3.  Please check this record and enter the right value.</source>
        <translation>1 valeur de la table %1 de %2 était illisible ou n&apos;entrait pas dans son champ lors de la mise à jour de la structure de la base de données, et a été remplacée par la valeur par défaut du champ (0, Non ou vide)&#xa0;: %3.  Vérifiez cet enregistrement et saisissez la bonne valeur.</translation>
    </message>
    <message>
        <source>%1 values in the table %2 of %3 could not be read or did not fit their fields when the structure of the database was updated, and were replaced by the fields&apos; defaults (0, No or blank): %4.  Please check these records and enter the right values.</source>
        <translation>%1 valeurs de la table %2 de %3 étaient illisibles ou n&apos;entraient pas dans leur champ lors de la mise à jour de la structure de la base de données, et ont été remplacées par les valeurs par défaut des champs (0, Non ou vide)&#xa0;: %4.  Vérifiez ces enregistrements et saisissez les bonnes valeurs.</translation>
    </message>
    <message>
        <source>Database: %1</source>
        <translation>Base de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Another user has this database open using a different version of Tolvane, so we are unable to update the database structure.  You are advised to update all workstations with the latest version of the software. The program currently running is revision %1 created on %2.  (Revision information can be determined by accessing Help/About.)</source>
        <translation>Un autre utilisateur a ouvert cette base de données avec une autre version de Tolvane; la structure de la base de données ne peut donc pas être mise à jour.  Installez la dernière version du logiciel sur tous les postes de travail. Le programme en cours est la révision %1 créée le %2.  (La révision est indiquée dans Aide/À propos.)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tolvane Help</source>
        <translation>Aide de Tolvane</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Tapez un mot clé</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The table is damaged: %1. Nothing from this file can be imported.</source>
        <translation>La table est endommagée&#xa0;: %1. Rien ne peut être importé de ce fichier.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2. Nothing from this file can be imported.</source>
        <translation>Le fichier %1 est endommagé&#xa0;: %2. Rien ne peut être importé de ce fichier.</translation>
    </message>
    <message>
        <source>The table cannot be read: %1.</source>
        <translation>La table ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>it is too short to be a dBASE table</source>
        <translation>il est trop court pour être une table dBASE</translation>
    </message>
    <message>
        <source>its list of fields has no end</source>
        <translation>sa liste de champs n&apos;a pas de fin</translation>
    </message>
    <message>
        <source>it describes no fields</source>
        <translation>il ne décrit aucun champ</translation>
    </message>
    <message>
        <source>its header says it is %1 bytes long, but its %2 fields end at byte %3</source>
        <translation>son en-tête indique une longueur de %1 octets, mais ses %2 champs se terminent à l&apos;octet %3</translation>
    </message>
    <message>
        <source>its field %1 has a length of 0</source>
        <translation>son champ %1 a une longueur de 0</translation>
    </message>
    <message>
        <source>its header says each record is %1 bytes long, but its fields and the deletion mark take %2 bytes</source>
        <translation>son en-tête indique que chaque enregistrement a %1 octets, mais ses champs et la marque de suppression en occupent %2</translation>
    </message>
    <message>
        <source>it is not a dBASE table</source>
        <translation>ce n&apos;est pas une table dBASE</translation>
    </message>
    <message>
        <source>Code page %1 cannot be read on this system</source>
        <translation>La page de codes %1 ne peut pas être lue sur ce système</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Error in Import.  Continue?</source>
        <translation>Erreur d&apos;importation.  Continuer?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importation annulée</translation>
    </message>
    <message>
        <source>Import complete.</source>
        <translation>Importation terminée.</translation>
    </message>
    <message>
        <source>%1 company</source>
        <translation>%1 entreprise</translation>
    </message>
    <message>
        <source>%1 companies</source>
        <translation>%1 entreprises</translation>
    </message>
    <message>
        <source>%1 employee</source>
        <translation>%1 employé</translation>
    </message>
    <message>
        <source>%1 employees</source>
        <translation>%1 employés</translation>
    </message>
    <message>
        <source>%1 vehicle</source>
        <translation>%1 véhicule</translation>
    </message>
    <message>
        <source>%1 vehicles</source>
        <translation>%1 véhicules</translation>
    </message>
    <message>
        <source>Because of the errors reported, %1 could not be imported.</source>
        <translation>En raison des erreurs signalées, %1 n&apos;ont pas pu être importés.</translation>
    </message>
    <message>
        <source>%1 could not be read: nothing was imported from it.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: rien n&apos;en a été importé.</translation>
    </message>
    <message>
        <source>%1 could not be read: nothing was imported from them.</source>
        <translation>%1 n&apos;ont pas pu être lus&#xa0;: rien n&apos;en a été importé.</translation>
    </message>
    <message>
        <source>%1 control character was taken out of the texts of %2.</source>
        <translation>%1 caractère de contrôle a été retiré des textes de %2.</translation>
    </message>
    <message>
        <source>%1 control characters were taken out of the texts of %2.</source>
        <translation>%1 caractères de contrôle ont été retirés des textes de %2.</translation>
    </message>
    <message>
        <source>The following error has occured: 

%1 (%2)

You may ignore the error and continue the import by clicking &apos;YES&apos;, or stop the import by clicking &apos;NO&apos;.</source>
        <translation>L&apos;erreur suivante s&apos;est produite&#xa0;: 

%1 (%2)

Vous pouvez ignorer l&apos;erreur et poursuivre l&apos;importation en cliquant sur «&#xa0;Oui&#xa0;», ou arrêter l&apos;importation en cliquant sur «&#xa0;Non&#xa0;».</translation>
    </message>
    <message>
        <source>%1 complete record</source>
        <translation>%1 enregistrement complet</translation>
    </message>
    <message>
        <source>%1 complete records</source>
        <translation>%1 enregistrements complets</translation>
    </message>
    <message>
        <source>%1 and part of another</source>
        <translation>%1 et une partie d&apos;un autre</translation>
    </message>
    <message>
        <source>Click &apos;YES&apos; to go on without its records</source>
        <translation>Cliquez sur «&#xa0;Oui&#xa0;» pour continuer sans ses enregistrements</translation>
    </message>
    <message>
        <source>Click &apos;YES&apos; to import the %1</source>
        <translation>Cliquez sur «&#xa0;Oui&#xa0;» pour importer les %1</translation>
    </message>
    <message>
        <source>The file %1 is longer than its header says: the header counts %2, the file holds %3.</source>
        <translation>Le fichier %1 est plus long que ne l&apos;indique son en-tête&#xa0;: l&apos;en-tête compte %2, le fichier contient %3.</translation>
    </message>
    <message>
        <source>The file %1 is shorter than its header says: the header counts %2, the file holds %3.</source>
        <translation>Le fichier %1 est plus court que ne l&apos;indique son en-tête&#xa0;: l&apos;en-tête compte %2, le fichier contient %3.</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 enregistrement</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>%1, or &apos;NO&apos; to stop the import without importing anything.</source>
        <translation>%1, ou sur «&#xa0;Non&#xa0;» pour arrêter l&apos;importation sans rien importer.</translation>
    </message>
    <message>
        <source>Could not find object &apos;%1&apos; in the folder %2.</source>
        <translation>L&apos;objet «&#xa0;%1&#xa0;» est introuvable dans le dossier %2.</translation>
    </message>
    <message>
        <source>%1 complete records</source>
        <comment>none</comment>
        <translation>%1 enregistrement complet</translation>
    </message>
    <message>
        <source>%1 records</source>
        <comment>none</comment>
        <translation>%1 enregistrement</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select OK to continue, Cancel to exit %1.</source>
        <translation>Choisissez OK pour continuer, Annuler pour quitter %1.</translation>
    </message>
    <message>
        <source>Abort - Continue or End</source>
        <translation>Abandonner - Continuer ou terminer</translation>
    </message>
    <message>
        <source>Retry - Resume</source>
        <translation>Réessayer - Reprendre</translation>
    </message>
    <message>
        <source>Ignore - Resume next</source>
        <translation>Ignorer - Reprendre à l&apos;instruction suivante</translation>
    </message>
    <message>
        <source>Yes = Continue in local error handler
No = End</source>
        <translation>Oui = Continuer dans le traitement d&apos;erreur local
Non = Terminer</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Utilisation incorrecte de la valeur Null</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
</context>
</TS>
