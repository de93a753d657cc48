<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>About</name>
    <message>
        <source>About Tolvane</source>
        <translation>À propos de Tolvane</translation>
    </message>
    <message>
        <source>Tolvane %1 for Windows</source>
        <translation>Tolvane %1 pour Windows</translation>
    </message>
    <message>
        <source>Calculates and reports automobile taxable benefits for Canadian federal and provincial jurisdictions.</source>
        <translation>Calcule les avantages imposables relatifs à l&apos;usage d&apos;une automobile, au fédéral et dans les provinces canadiennes, et en produit les rapports.</translation>
    </message>
    <message>
        <source>Build # %1    %2</source>
        <translation>Version nº %1    %2</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Dossier des données&#xa0;: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>Calc</name>
    <message>
        <source>for employees involved in selling or leasing automobiles</source>
        <translation>pour les employés qui vendent ou louent des automobiles</translation>
    </message>
    <message>
        <source>%1 standard per km rate </source>
        <translation>Taux standard par km de %1 </translation>
    </message>
    <message>
        <source>%1 per km rate %2</source>
        <translation>Taux par km de %1 %2</translation>
    </message>
    <message>
        <source>%1 standard per km rate</source>
        <translation>Taux standard par km de %1</translation>
    </message>
    <message>
        <source>Enter per km rate for operating cost benefit calculation</source>
        <translation>Entrez le taux par km pour le calcul de l&apos;avantage relatif aux frais de fonctionnement</translation>
    </message>
    <message>
        <source>Rate must be numeric</source>
        <translation>Le taux doit être un nombre</translation>
    </message>
    <message>
        <source>Rate must be between 0.00 and 0.99</source>
        <translation>Le taux doit être entre 0,00 et 0,99</translation>
    </message>
    <message>
        <source>Click Yes to reset the 2001 and 2002 per kilometre rates for operating cost benefit calculation to their default values.  When prompted with the default rates, press Enter to  leave as is, or enter a new value.</source>
        <translation>Cliquez sur Oui pour rétablir les valeurs par défaut des taux par kilomètre de 2001 et de 2002 servant au calcul de l&apos;avantage relatif aux frais de fonctionnement. Quand chaque taux par défaut vous est présenté, appuyez sur Entrée pour le garder ou entrez une nouvelle valeur.</translation>
    </message>
    <message>
        <source>Reset Default Per Km Rates?</source>
        <translation>Rétablir les taux par km par défaut?</translation>
    </message>
    <message>
        <source>Please enter a valid province code.</source>
        <translation>Entrez un code de province valide.</translation>
    </message>
    <message>
        <source>Province code invalid</source>
        <translation>Code de province non valide</translation>
    </message>
</context>
<context>
    <name>Company</name>
    <message>
        <source>Average cost (%1)</source>
        <translation>Coût moyen (%1)</translation>
    </message>
    <message>
        <source>Pay periods to date (%1)</source>
        <translation>Périodes de paie à ce jour (%1)</translation>
    </message>
    <message>
        <source>Because this company is no longer an auto dealership or leasing business, employees must be changed to non-salespeople.  Click Yes to accept this change, No to leave this company as a dealership/leasing business.</source>
        <translation>Comme cette entreprise n&apos;est plus un concessionnaire automobile ni une entreprise de location, ses employés ne doivent plus être des vendeurs d&apos;automobiles.  Cliquez sur Oui pour accepter ce changement, sur Non pour laisser cette entreprise concessionnaire ou entreprise de location.</translation>
    </message>
    <message>
        <source>Fire All Salespeople?</source>
        <translation>Retirer le statut de vendeur à tous les employés?</translation>
    </message>
    <message>
        <source>Company will remain a dealership/leasing business.</source>
        <translation>L&apos;entreprise reste concessionnaire ou entreprise de location.</translation>
    </message>
    <message>
        <source>Invalid Entry</source>
        <translation>Entrée non valide</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Renseignements sur l&apos;entreprise</translation>
    </message>
    <message>
        <source>New (Ctrl + N)</source>
        <translation>Nouvelle (Ctrl + N)</translation>
    </message>
    <message>
        <source>Save (Ctrl + S)</source>
        <translation>Enregistrer (Ctrl + S)</translation>
    </message>
    <message>
        <source>Print company reports (Ctrl + P)</source>
        <translation>Imprimer les rapports de l&apos;entreprise (Ctrl + P)</translation>
    </message>
    <message>
        <source>Employee edit window (Alt + E)</source>
        <translation>Fenêtre des employés (Alt + E)</translation>
    </message>
    <message>
        <source>Vehicle edit window (Alt+V)</source>
        <translation>Fenêtre des véhicules (Alt+V)</translation>
    </message>
    <message>
        <source>Delete company (Ctrl + D)</source>
        <translation>Supprimer l&apos;entreprise (Ctrl + D)</translation>
    </message>
    <message>
        <source>First company (Ctrl + F)</source>
        <translation>Première entreprise (Ctrl + F)</translation>
    </message>
    <message>
        <source>Previous company (Ctrl + &lt;)</source>
        <translation>Entreprise précédente (Ctrl + &lt;)</translation>
    </message>
    <message>
        <source>Next company (Ctrl + &gt;)</source>
        <translation>Entreprise suivante (Ctrl + &gt;)</translation>
    </message>
    <message>
        <source>Last company (Ctrl + L)</source>
        <translation>Dernière entreprise (Ctrl + L)</translation>
    </message>
    <message>
        <source>Auto dealership or leasing business</source>
        <translation>Concessionnaire automobile ou entreprise de location</translation>
    </message>
    <message>
        <source>Company File Number</source>
        <translation>Numéro de dossier de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Pay periods per year</source>
        <translation>Périodes de paie par année</translation>
    </message>
</context>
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
    <message>
        <source>Cannot open the database &apos;%1&apos; on the server %2. The server answered: %3 Check that the server is running and that the database location is right (File menu, Database Location...), or ask your administrator.</source>
        <translation>Impossible d&apos;ouvrir la base de données «&#xa0;%1&#xa0;» sur le serveur %2. Réponse du serveur&#xa0;: %3 Vérifiez que le serveur est en marche et que l&apos;emplacement de la base de données est le bon (menu Fichier, Emplacement de la base de données...), ou adressez-vous à votre administrateur.</translation>
    </message>
    <message>
        <source>The changes were not saved, because an earlier step of the same save failed. Please try again.</source>
        <translation>Les modifications n&apos;ont pas été enregistrées, car une étape antérieure du même enregistrement a échoué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>This step cannot be done on the database server by this version of Tolvane. Do it on the year&apos;s database file, or ask your administrator.</source>
        <translation>Cette étape ne peut pas être effectuée sur le serveur de base de données par cette version de Tolvane. Effectuez-la sur le fichier de base de données de l&apos;année, ou adressez-vous à votre administrateur.</translation>
    </message>
    <message>
        <source>You do not have the necessary permissions to use the &apos;%1&apos; object. Have your system administrator or the person who created this object establish the appropriate permissions for you.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour utiliser l&apos;objet «&#xa0;%1&#xa0;». Demandez à votre administrateur ou à la personne qui a créé cet objet de vous accorder les autorisations appropriées.</translation>
    </message>
    <message>
        <source>The structure of the database %1 must be updated for this version of Tolvane, and only the database owner&apos;s role may change it on the server.  Start Tolvane once with the owner&apos;s role (ask your administrator), then start it here again.  OK to exit.</source>
        <translation>La structure de la base de données %1 doit être mise à jour pour cette version de Tolvane, et seul le rôle du propriétaire de la base de données peut la modifier sur le serveur.  Démarrez Tolvane une fois avec le rôle du propriétaire (demandez-le à votre administrateur), puis démarrez-le de nouveau ici.  OK pour quitter.</translation>
    </message>
    <message>
        <source>This year&apos;s database %1 does not exist yet on the server, and only the database owner&apos;s role may make it.  Start Tolvane once with the owner&apos;s role (ask your administrator), then start it here again.  OK to exit.</source>
        <translation>La base de données de cette année %1 n&apos;existe pas encore sur le serveur, et seul le rôle du propriétaire de la base de données peut la créer.  Démarrez Tolvane une fois avec le rôle du propriétaire (demandez-le à votre administrateur), puis démarrez-le de nouveau ici.  OK pour quitter.</translation>
    </message>
    <message>
        <source>Cannot open the database &apos;%1&apos; on the server %2: the server did not prove that it is that server. The check answered: %3 Ask your administrator to check the server&apos;s certificate and the authority that this workstation trusts (sslrootcert in the database location, or ~/.postgresql/root.crt).</source>
        <translation>Impossible d&apos;ouvrir la base de données «&#xa0;%1&#xa0;» sur le serveur %2&#xa0;: le serveur n&apos;a pas prouvé qu&apos;il est bien ce serveur. La vérification a répondu&#xa0;: %3 Demandez à votre administrateur de vérifier le certificat du serveur et l&apos;autorité à laquelle ce poste de travail fait confiance (sslrootcert dans l&apos;emplacement de la base de données, ou ~/.postgresql/root.crt).</translation>
    </message>
</context>
<context>
    <name>DatabaseLocationDialog</name>
    <message>
        <source>Database Location</source>
        <translation>Emplacement de la base de données</translation>
    </message>
    <message>
        <source>The file in the data folder</source>
        <translation>Le fichier du dossier des données</translation>
    </message>
    <message>
        <source>A PostgreSQL server:</source>
        <translation>Un serveur PostgreSQL&#xa0;:</translation>
    </message>
    <message>
        <source>Address (URI):</source>
        <translation>Adresse (URI)&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the password in my PostgreSQL password file (%1)</source>
        <translation>Garder le mot de passe dans mon fichier de mots de passe PostgreSQL (%1)</translation>
    </message>
    <message>
        <source>TOLVANE_DATABASE is set to %1: while it is set, Tolvane opens that database instead of the one chosen here.</source>
        <translation>TOLVANE_DATABASE vaut %1&#xa0;: tant qu’elle est définie, Tolvane ouvre cette base de données au lieu de celle choisie ici.</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Type the server&apos;s address first, for example postgresql://clerk@server/tolvane.</source>
        <translation>Tapez d’abord l’adresse du serveur, par exemple postgresql://commis@serveur/tolvane.</translation>
    </message>
    <message>
        <source>The server at %1 answered: Tolvane can keep its data there.</source>
        <translation>Le serveur %1 a répondu&#xa0;: Tolvane peut y garder ses données.</translation>
    </message>
    <message>
        <source>Type the server&apos;s address, beginning with postgresql://, for example postgresql://clerk@server/tolvane; or choose the file in the data folder.</source>
        <translation>Tapez l’adresse du serveur, qui commence par postgresql://, par exemple postgresql://commis@serveur/tolvane, ou choisissez le fichier du dossier des données.</translation>
    </message>
    <message>
        <source>Tolvane could not keep the password in %1: %2. The database location was not changed.</source>
        <translation>Tolvane n’a pas pu garder le mot de passe dans %1&#xa0;: %2. L’emplacement de la base de données n’a pas été changé.</translation>
    </message>
    <message>
        <source>Tolvane opens the database at the location chosen the next time it starts.</source>
        <translation>Tolvane ouvrira la base de données à l’emplacement choisi à son prochain démarrage.</translation>
    </message>
    <message>
        <source>postgresql://clerk@server/tolvane?sslmode=verify-full</source>
        <translation>postgresql://commis@serveur/tolvane?sslmode=verify-full</translation>
    </message>
</context>
<context>
    <name>Employee</name>
    <message>
        <source>(Unnamed employee)</source>
        <translation>(Employé sans nom)</translation>
    </message>
    <message>
        <source>Employee Information</source>
        <translation>Renseignements sur l&apos;employé</translation>
    </message>
    <message>
        <source>New employee (Ctrl+N)</source>
        <translation>Nouvel employé (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Print reports (Ctrl+P)</source>
        <translation>Imprimer les rapports (Ctrl+P)</translation>
    </message>
    <message>
        <source>Company edit window (Alt+C)</source>
        <translation>Fenêtre des entreprises (Alt+C)</translation>
    </message>
    <message>
        <source>Vehicle edit window (Alt+V)</source>
        <translation>Fenêtre des véhicules (Alt+V)</translation>
    </message>
    <message>
        <source>Delete this employee (Ctrl+D)</source>
        <translation>Supprimer cet employé (Ctrl+D)</translation>
    </message>
    <message>
        <source>First employee (Ctrl+F)</source>
        <translation>Premier employé (Ctrl+F)</translation>
    </message>
    <message>
        <source>Previous employee (Ctrl+&lt;)</source>
        <translation>Employé précédent (Ctrl+&lt;)</translation>
    </message>
    <message>
        <source>Next employee (Ctrl+&gt;)</source>
        <translation>Employé suivant (Ctrl+&gt;)</translation>
    </message>
    <message>
        <source>Last employee (Ctrl+L)</source>
        <translation>Dernier employé (Ctrl+L)</translation>
    </message>
    <message>
        <source>Salesperson</source>
        <translation>Vendeur d&apos;automobiles</translation>
    </message>
    <message>
        <source>Use optional calculation, if beneficial</source>
        <translation>Utiliser le calcul facultatif, s&apos;il est avantageux</translation>
    </message>
    <message>
        <source>Show combined vehicles</source>
        <translation>Afficher les véhicules combinés</translation>
    </message>
    <message>
        <source>Employee file number</source>
        <translation>Numéro de dossier de l&apos;employé</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Employee name</source>
        <translation>Nom de l&apos;employé</translation>
    </message>
    <message>
        <source>Province of employment</source>
        <translation>Province d&apos;emploi</translation>
    </message>
    <message>
        <source>Click to select vehicle</source>
        <translation>Cliquez pour choisir un véhicule</translation>
    </message>
    <message>
        <source>Taxable Benefit</source>
        <translation>Avantage imposable</translation>
    </message>
    <message>
        <source>Federal</source>
        <translation>Fédéral</translation>
    </message>
    <message>
        <source>Quebec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Single Vehicle</source>
        <translation>Véhicule unique</translation>
    </message>
    <message>
        <source>Combined Vehicles</source>
        <translation>Véhicules combinés</translation>
    </message>
    <message>
        <source>Taxable Benefit Per Pay Period</source>
        <translation>Avantage imposable par période de paie</translation>
    </message>
    <message>
        <source>Pay periods per year</source>
        <translation>Périodes de paie par année</translation>
    </message>
    <message>
        <source>Pay periods to date</source>
        <translation>Périodes de paie à ce jour</translation>
    </message>
    <message>
        <source>Amount included to date</source>
        <translation>Montant inclus à ce jour</translation>
    </message>
    <message>
        <source>Amount for the year (all vehicles)</source>
        <translation>Montant de l&apos;année (tous les véhicules)</translation>
    </message>
    <message>
        <source>Amount per remaining pay period</source>
        <translation>Montant par période de paie restante</translation>
    </message>
    <message>
        <source>Current year (%1)</source>
        <translation>Année courante (%1)</translation>
    </message>
    <message>
        <source>Planning year (%1)</source>
        <translation>Année de planification (%1)</translation>
    </message>
    <message>
        <source>You are changing this employee to a salesperson. Vehicle costs and other vehicle information must be updated.  Click Yes to make the changes, No to leave this employee as a non-salesperson.</source>
        <translation>Vous faites de cet employé un vendeur d&apos;automobiles. Le coût et les autres renseignements de ses véhicules doivent être mis à jour.  Cliquez sur Oui pour faire ces changements, sur Non pour que cet employé ne soit pas vendeur.</translation>
    </message>
    <message>
        <source>Update Vehicle Information for Salesperson?</source>
        <translation>Mettre à jour les véhicules du vendeur d&apos;automobiles?</translation>
    </message>
    <message>
        <source>Employee NOT changed to salesperson.</source>
        <translation>L&apos;employé n&apos;est PAS devenu vendeur d&apos;automobiles.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Value must be in the range -999,999,999.99 to 999,999,999.99</source>
        <translation>La valeur doit être comprise entre -999 999 999,99 et 999 999 999,99</translation>
    </message>
    <message>
        <source>Invalid Entry</source>
        <translation>Entrée non valide</translation>
    </message>
    <message>
        <source>%1, %2, 31-may-99 or 31/may/99</source>
        <translation>%1, %2, 31-mai-99 ou 31/mai/99</translation>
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
    <message>
        <source>Import DOS Tolvane Data</source>
        <translation>Importer les données de Tolvane pour DOS</translation>
    </message>
    <message>
        <source>Import Detail Information (kilometres, reimbursements, etc.)</source>
        <translation>Importer les renseignements détaillés (kilomètres, remboursements, etc.)</translation>
    </message>
    <message>
        <source>These DOS Tolvane files will be imported:</source>
        <translation>Ces fichiers de Tolvane pour DOS seront importés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Characters of the DOS files:</source>
        <translation>&amp;Caractères des fichiers DOS&#xa0;:</translation>
    </message>
    <message>
        <source>Code page 850 (Multilingual)</source>
        <translation>Page de codes 850 (multilingue)</translation>
    </message>
    <message>
        <source>Code page 863 (Canadian French)</source>
        <translation>Page de codes 863 (français canadien)</translation>
    </message>
    <message>
        <source>Code page 437 (United States)</source>
        <translation>Page de codes 437 (États-Unis)</translation>
    </message>
    <message>
        <source>Select Source Directory for Import</source>
        <translation>Choisir le dossier source de l&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Cancel Import</source>
        <translation>&amp;Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Import 2001 details</source>
        <translation>Importer les détails de 2001</translation>
    </message>
    <message>
        <source>Import &apos;real&apos; data (entered using 2001 Tolvane program)</source>
        <translation>Importer les données « réelles » (saisies avec Tolvane 2001)</translation>
    </message>
    <message>
        <source>Import &apos;planning&apos; data (entered using 2000 Tolvane program)</source>
        <translation>Importer les données « de planification » (saisies avec Tolvane 2000)</translation>
    </message>
    <message>
        <source>Import 2002 details</source>
        <translation>Importer les détails de 2002</translation>
    </message>
    <message>
        <source>(Planning data entered using 2001 Tolvane program)</source>
        <translation>(Données de planification saisies avec Tolvane 2001)</translation>
    </message>
    <message>
        <source>Path not found. Re-enter.</source>
        <translation>Chemin introuvable. Entrez-le de nouveau.</translation>
    </message>
    <message>
        <source>Directory Path Error</source>
        <translation>Erreur de chemin de dossier</translation>
    </message>
    <message>
        <source>You must select or enter a directory name.</source>
        <translation>Vous devez choisir ou entrer un nom de dossier.</translation>
    </message>
    <message>
        <source>Invalid Entry</source>
        <translation>Entrée non valide</translation>
    </message>
    <message>
        <source>The selected directory does not contain Tolvane data.</source>
        <translation>Le dossier choisi ne contient pas de données Tolvane.</translation>
    </message>
    <message>
        <source>Import all DOS Tolvane data from %1 into the current database?</source>
        <translation>Importer toutes les données de Tolvane pour DOS de %1 dans la base de données actuelle?</translation>
    </message>
    <message>
        <source>Importing DOS Tolvane data...</source>
        <translation>Importation des données de Tolvane pour DOS...</translation>
    </message>
    <message>
        <source>Do you want to cancel the import?</source>
        <translation>Voulez-vous annuler l&apos;importation?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainScrn</name>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Printer Setup...</source>
        <translation>Configuration de l&apos;&amp;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Bring Forward Previous Year Data</source>
        <translation>&amp;Reporter les données de l&apos;année précédente</translation>
    </message>
    <message>
        <source>&amp;Import DOS Tolvane data</source>
        <translation>I&amp;mporter les données de Tolvane pour DOS</translation>
    </message>
    <message>
        <source>&amp;Database Repair</source>
        <translation>Réparer la base de &amp;données</translation>
    </message>
    <message>
        <source>&amp;Set per km rates for operating cost benefit</source>
        <translation>&amp;Établir les taux au km de l&apos;avantage relatif aux frais de fonctionnement</translation>
    </message>
    <message>
        <source>&amp;Reset per km rates to default rates</source>
        <translation>Rétablir les taux au km &amp;par défaut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Company</source>
        <translation>&amp;Entreprise</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Employee</source>
        <translation>E&amp;mployé</translation>
    </message>
    <message>
        <source>&amp;Vehicles</source>
        <translation>&amp;Véhicules</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;Company Summaries</source>
        <translation>&amp;Sommaires par entreprise</translation>
    </message>
    <message>
        <source>&amp;Employee Detailed Computation</source>
        <translation>&amp;Calcul détaillé par employé</translation>
    </message>
    <message>
        <source>&amp;Data Entry Form</source>
        <translation>&amp;Formulaire de saisie des données</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos </translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Windows opened from now on show the language chosen. The windows already open keep their texts until you restart Tolvane.</source>
        <translation>Les fenêtres ouvertes à partir de maintenant sont dans la langue choisie. Les fenêtres déjà ouvertes gardent leurs textes jusqu&apos;au prochain démarrage de Tolvane.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Barre du haut</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Entreprises</translation>
    </message>
    <message>
        <source>Company edit window</source>
        <translation>Fenêtre des entreprises</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employés</translation>
    </message>
    <message>
        <source>Employee edit window</source>
        <translation>Fenêtre des employés</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Vehicle edit window</source>
        <translation>Fenêtre des véhicules</translation>
    </message>
    <message>
        <source>Click here to select employee</source>
        <translation>Cliquez ici pour choisir un employé</translation>
    </message>
    <message>
        <source>Please close Tolvane windows before running Database Repair.</source>
        <translation>Veuillez fermer les fenêtres de Tolvane avant de réparer la base de données.</translation>
    </message>
    <message>
        <source>Before importing DOS data, it is recommended that you start Tolvane for DOS and run File reindexing (5 on the main menu).

YOU MUST EXIT TOLVANE FOR DOS BEFORE CONTINUING WITH THIS IMPORT PROCEDURE!!

Continue with import?</source>
        <translation>Avant d&apos;importer les données DOS, il est recommandé de démarrer Tolvane pour DOS et d&apos;y lancer la réindexation des fichiers (5 au menu principal).

VOUS DEVEZ QUITTER TOLVANE POUR DOS AVANT DE POURSUIVRE CETTE IMPORTATION!!

Poursuivre l&apos;importation?</translation>
    </message>
    <message>
        <source>IMPORTANT NOTICE!!</source>
        <translation>AVIS IMPORTANT!!</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d&apos;afficher le sommaire de l&apos;aide. Aucune aide n&apos;est associée à ce projet.</translation>
    </message>
    <message>
        <source>Database Loca&amp;tion...</source>
        <translation>Empla&amp;cement de la base de données...</translation>
    </message>
    <message>
        <source>%1 works on the database file in the data folder, and this year&apos;s database is on the server %2. To use it, choose the file in File, Database Location, and start Tolvane again.</source>
        <translation>%1 agit sur le fichier de base de données du dossier des données, et la base de données de l&apos;année est sur le serveur %2. Pour l&apos;utiliser, choisissez le fichier dans Fichier, Emplacement de la base de données, puis redémarrez Tolvane.</translation>
    </message>
    <message>
        <source>Bring Forward Previous Year Data</source>
        <translation>Reporter les données de l&apos;année précédente</translation>
    </message>
    <message>
        <source>Database Repair</source>
        <translation>Réparer la base de données</translation>
    </message>
    <message>
        <source>Import DOS Tolvane data</source>
        <translation>Importer les données de Tolvane pour DOS</translation>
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
<context>
    <name>PagePrint</name>
    <message>
        <source>Nothing was printed: the printer did not accept the page.</source>
        <translation>Rien n&apos;a été imprimé : l&apos;imprimante n&apos;a pas accepté la page.</translation>
    </message>
    <message>
        <source>Page saved in %1.</source>
        <translation>Page enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Page sent to printer.</source>
        <translation>Page envoyée à l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview Report</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop report preview</source>
        <translation>Fermer l&apos;aperçu du rapport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Print Page</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <source>Print page</source>
        <translation>Imprimer cette page</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Show the whole page (Ctrl+wheel, Ctrl++ and Ctrl+- zoom)</source>
        <translation>Afficher la page entière (Ctrl+molette, Ctrl++ et Ctrl+- pour le zoom)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Show the page as wide as the window</source>
        <translation>Afficher la page sur toute la largeur de la fenêtre</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Show the page at its real size (Ctrl+0)</source>
        <translation>Afficher la page en grandeur réelle (Ctrl+0)</translation>
    </message>
</context>
<context>
    <name>PrintReports</name>
    <message>
        <source>Print Reports</source>
        <translation>Impression des rapports</translation>
    </message>
    <message>
        <source>Print Employee Detail Report</source>
        <translation>Imprimer le rapport détaillé de l&apos;employé</translation>
    </message>
    <message>
        <source>Print Data Entry Form</source>
        <translation>Imprimer le formulaire de saisie</translation>
    </message>
    <message>
        <source>Print Company Summary Reports</source>
        <translation>Imprimer les rapports sommaires de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Close current report selection window before starting another report.</source>
        <translation>Fermez la fenêtre de sélection de rapports ouverte avant d&apos;en commencer une autre.</translation>
    </message>
    <message>
        <source>Current year (2001)</source>
        <translation>Année en cours (2001)</translation>
    </message>
    <message>
        <source>Planning year (2002)</source>
        <translation>Année de planification (2002)</translation>
    </message>
    <message>
        <source>Selected Company</source>
        <translation>Entreprise choisie</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employés</translation>
    </message>
    <message>
        <source>Print a single blank form</source>
        <translation>Imprimer un seul formulaire vierge</translation>
    </message>
    <message>
        <source>Print election forms</source>
        <translation>Imprimer les formulaires de choix</translation>
    </message>
    <message>
        <source>To print reports, first create a company with employees and vehicles.</source>
        <translation>Pour imprimer des rapports, créez d&apos;abord une entreprise avec des employés et des véhicules.</translation>
    </message>
    <message>
        <source>To print a report, add an employee to the current company or select a different company.</source>
        <translation>Pour imprimer un rapport, ajoutez un employé à l&apos;entreprise courante ou choisissez une autre entreprise.</translation>
    </message>
    <message>
        <source>Select either current year or planning year.</source>
        <translation>Choisissez l&apos;année en cours ou l&apos;année de planification.</translation>
    </message>
    <message>
        <source>At least one report must be selected</source>
        <translation>Il faut choisir au moins un rapport</translation>
    </message>
    <message>
        <source>A single blank form has no figures to save as CSV.</source>
        <translation>Un formulaire vierge n&apos;a aucun chiffre à enregistrer en CSV.</translation>
    </message>
    <message>
        <source>Save Reports as CSV Files</source>
        <translation>Enregistrer les rapports en fichiers CSV</translation>
    </message>
    <message>
        <source>No employees with vehicles match the criteria you have selected.</source>
        <translation>Aucun employé ayant un véhicule ne correspond aux critères choisis.</translation>
    </message>
    <message>
        <source>Report(s) saved as CSV files in %1.</source>
        <translation>Rapport(s) enregistré(s) en fichiers CSV dans %1.</translation>
    </message>
    <message>
        <source>Entire company</source>
        <translation>Toute l&apos;entreprise</translation>
    </message>
    <message>
        <source>Quebec Employees</source>
        <translation>Employés du Québec</translation>
    </message>
    <message>
        <source>Both reports</source>
        <translation>Les deux rapports</translation>
    </message>
    <message>
        <source>Federal only</source>
        <translation>Fédéral seulement</translation>
    </message>
    <message>
        <source>Quebec only</source>
        <translation>Québec seulement</translation>
    </message>
    <message>
        <source>Provinces</source>
        <translation>Provinces</translation>
    </message>
    <message>
        <source>All provinces</source>
        <translation>Toutes les provinces</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Choisir :</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>All departments</source>
        <translation>Tous les services</translation>
    </message>
    <message>
        <source>Enter:</source>
        <translation>Saisir :</translation>
    </message>
    <message>
        <source>Sort Employees By</source>
        <translation>Trier les employés par</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Province + name</source>
        <translation>Province + nom</translation>
    </message>
    <message>
        <source>Department + name</source>
        <translation>Service + nom</translation>
    </message>
    <message>
        <source>Purchase / lease cost</source>
        <translation>Coût d&apos;achat / frais de location</translation>
    </message>
    <message>
        <source>Taxation Year</source>
        <translation>Année d&apos;imposition</translation>
    </message>
    <message>
        <source>Reports to Print</source>
        <translation>Rapports à imprimer</translation>
    </message>
    <message>
        <source>Taxable Benefits Summary</source>
        <translation>Sommaire des avantages imposables</translation>
    </message>
    <message>
        <source>Employee/Vehicle  List</source>
        <translation>Liste employés/véhicules</translation>
    </message>
    <message>
        <source>Taxable Benefits per Pay Period</source>
        <translation>Avantages imposables par période de paie</translation>
    </message>
    <message>
        <source>Remittable G.S.T.</source>
        <translation>TPS à remettre</translation>
    </message>
    <message>
        <source>Remittable Q.S.T.</source>
        <translation>TVQ à remettre</translation>
    </message>
    <message>
        <source>Slip amounts</source>
        <translation>Montants des feuillets</translation>
    </message>
    <message>
        <source>Combine vehicles where possible</source>
        <translation>Combiner les véhicules si possible</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Save CS&amp;V...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Configuration de l&apos;imprimant&amp;e</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PrinterTarget</name>
    <message>
        <source>Save Reports as PDF</source>
        <translation>Enregistrer les rapports en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tolvane reports.pdf</source>
        <translation>Rapports Tolvane.pdf</translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Réparer %1</translation>
    </message>
    <message>
        <source>Database Repair attempts to correct problems in a database.  If the database is large, it may take several minutes to run.</source>
        <translation>La réparation tente de corriger les problèmes d&apos;une base de données.  Si la base de données est volumineuse, elle peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Scanning for null values</source>
        <translation>Recherche des valeurs nulles</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Company number</source>
        <translation>Numéro d&apos;entreprise</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Employee number</source>
        <translation>Numéro d&apos;employé</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Federal benefit</source>
        <translation>Avantage fédéral</translation>
    </message>
    <message>
        <source>Quebec benefit</source>
        <translation>Avantage du Québec</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Cost including taxes</source>
        <translation>Coût taxes comprises</translation>
    </message>
    <message>
        <source>Days available</source>
        <translation>Jours de disponibilité</translation>
    </message>
    <message>
        <source>Total km</source>
        <translation>Km au total</translation>
    </message>
    <message>
        <source>Personal km</source>
        <translation>Km personnels</translation>
    </message>
    <message>
        <source>Standby charge reimbursements</source>
        <translation>Remboursements du droit d&apos;usage</translation>
    </message>
    <message>
        <source>Operating cost reimbursements</source>
        <translation>Remboursements des frais de fonctionnement</translation>
    </message>
    <message>
        <source>Actual operating cost</source>
        <translation>Frais de fonctionnement réels</translation>
    </message>
    <message>
        <source>Pay periods</source>
        <translation>Périodes de paie</translation>
    </message>
    <message>
        <source>Pay periods to date</source>
        <translation>Périodes de paie à ce jour</translation>
    </message>
    <message>
        <source>Federal year total</source>
        <translation>Total fédéral de l&apos;année</translation>
    </message>
    <message>
        <source>Federal included to date</source>
        <translation>Fédéral inclus à ce jour</translation>
    </message>
    <message>
        <source>Federal per remaining pay period</source>
        <translation>Fédéral par période de paie restante</translation>
    </message>
    <message>
        <source>Quebec year total</source>
        <translation>Total Québec de l&apos;année</translation>
    </message>
    <message>
        <source>Quebec included to date</source>
        <translation>Québec inclus à ce jour</translation>
    </message>
    <message>
        <source>Quebec per remaining pay period</source>
        <translation>Québec par période de paie restante</translation>
    </message>
    <message>
        <source>Federal per remaining pay period (unrounded)</source>
        <translation>Fédéral par période de paie restante (non arrondi)</translation>
    </message>
    <message>
        <source>Quebec per remaining pay period (unrounded)</source>
        <translation>Québec par période de paie restante (non arrondi)</translation>
    </message>
    <message>
        <source>Standby charge</source>
        <translation>Droit d&apos;usage</translation>
    </message>
    <message>
        <source>Operating cost benefit</source>
        <translation>Avantage relatif aux frais de fonctionnement</translation>
    </message>
    <message>
        <source>Tax in standby charge</source>
        <translation>Taxe incluse dans le droit d&apos;usage</translation>
    </message>
    <message>
        <source>Tax in operating cost benefit</source>
        <translation>Taxe incluse dans l&apos;avantage relatif aux frais de fonctionnement</translation>
    </message>
    <message>
        <source>Total tax</source>
        <translation>Taxe totale</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Federal page</source>
        <translation>Page fédérale</translation>
    </message>
    <message>
        <source>Quebec page</source>
        <translation>Page du Québec</translation>
    </message>
    <message>
        <source>Leased</source>
        <translation>Loué</translation>
    </message>
    <message>
        <source>Cost paid per</source>
        <translation>Coût payé par</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>GST/HST</source>
        <translation>TPS/TVH</translation>
    </message>
    <message>
        <source>PST</source>
        <translation>TVP</translation>
    </message>
    <message>
        <source>Months available</source>
        <translation>Mois de disponibilité</translation>
    </message>
    <message>
        <source>Actual operating costs</source>
        <translation>Frais de fonctionnement réels</translation>
    </message>
    <message>
        <source>Standby charge rate</source>
        <translation>Taux du droit d&apos;usage</translation>
    </message>
    <message>
        <source>Cost the rate applies to</source>
        <translation>Coût auquel s&apos;applique le taux</translation>
    </message>
    <message>
        <source>Reduction factor</source>
        <translation>Facteur de réduction</translation>
    </message>
    <message>
        <source>Reduction dividend</source>
        <translation>Dividende de la réduction</translation>
    </message>
    <message>
        <source>Reduction divisor</source>
        <translation>Diviseur de la réduction</translation>
    </message>
    <message>
        <source>Standby charge before reimbursements</source>
        <translation>Droit d&apos;usage avant remboursements</translation>
    </message>
    <message>
        <source>Reimbursements cover operating costs</source>
        <translation>Remboursements couvrant les frais de fonctionnement</translation>
    </message>
    <message>
        <source>Operating cost rate per km</source>
        <translation>Taux des frais de fonctionnement par km</translation>
    </message>
    <message>
        <source>Operating cost benefit before reimbursements</source>
        <translation>Avantage relatif aux frais de fonctionnement avant remboursements</translation>
    </message>
    <message>
        <source>Regular total benefit</source>
        <translation>Avantage total (calcul normal)</translation>
    </message>
    <message>
        <source>Optional calculation</source>
        <translation>Calcul facultatif</translation>
    </message>
    <message>
        <source>Optional operating cost benefit before reimbursements</source>
        <translation>Avantage relatif aux frais de fonctionnement facultatif avant remboursements</translation>
    </message>
    <message>
        <source>Optional operating cost benefit</source>
        <translation>Avantage relatif aux frais de fonctionnement facultatif</translation>
    </message>
    <message>
        <source>Optional total benefit</source>
        <translation>Avantage total (calcul facultatif)</translation>
    </message>
    <message>
        <source>Taxable benefit</source>
        <translation>Avantage imposable</translation>
    </message>
    <message>
        <source>Company name line 2</source>
        <translation>Nom de l&apos;entreprise, ligne 2</translation>
    </message>
    <message>
        <source>Date available</source>
        <translation>Date de mise à disposition</translation>
    </message>
    <message>
        <source>Date returned</source>
        <translation>Date de retour</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Federal taxable benefit (T4 code 34)</source>
        <translation>Avantage imposable fédéral (T4, code 34)</translation>
    </message>
    <message>
        <source>Quebec taxable benefit (RL-1 boxes A and W)</source>
        <translation>Avantage imposable du Québec (relevé 1, cases A et W)</translation>
    </message>
    <message>
        <source>GST/HST remitted</source>
        <translation>TPS/TVH remise</translation>
    </message>
    <message>
        <source>QST remitted</source>
        <translation>TVQ remise</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Select either current year or planning year.</source>
        <translation>Choisissez l&apos;année en cours ou l&apos;année de planification.</translation>
    </message>
    <message>
        <source>No employees with vehicles match the criteria you have selected.</source>
        <translation>Aucun employé ayant un véhicule ne correspond aux critères choisis.</translation>
    </message>
    <message>
        <source>Report Sorted by Cost</source>
        <translation>Rapport trié par coût</translation>
    </message>
    <message>
        <source>Combined Vehicle Reports</source>
        <translation>Rapports de véhicules combinés</translation>
    </message>
    <message>
        <source>At least one report must be selected</source>
        <translation>Il faut choisir au moins un rapport</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer did not accept the report(s).</source>
        <translation>Rien n&apos;a été imprimé : l&apos;imprimante n&apos;a pas accepté le(s) rapport(s).</translation>
    </message>
    <message>
        <source>Report(s) saved in %1.</source>
        <translation>Rapport(s) enregistré(s) dans %1.</translation>
    </message>
    <message>
        <source>Report(s) sent to printer.</source>
        <translation>Rapport(s) envoyé(s) à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>%1 vehicles match the criteria you have selected. Continue?</source>
        <translation>%1 véhicules correspondent aux critères choisis. Continuer?</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Impression </translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>COMPANY TOTALS:</source>
        <translation>TOTAUX DE L&apos;ENTREPRISE :</translation>
    </message>
    <message>
        <source>Taxation Year %1</source>
        <translation>Année d&apos;imposition %1</translation>
    </message>
    <message>
        <source>Company:  </source>
        <translation>Entreprise :  </translation>
    </message>
    <message>
        <source>Printed on %1 at %2</source>
        <translation>Imprimé le %1 à %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Automobile Taxable Benefit Input Form</source>
        <translation>Formulaire de saisie de l&apos;avantage imposable (automobile)</translation>
    </message>
    <message>
        <source>Employee&apos;s signature</source>
        <translation>Signature de l&apos;employé</translation>
    </message>
    <message>
        <source>Employer:</source>
        <translation>Employeur :</translation>
    </message>
    <message>
        <source>Employee:</source>
        <translation>Employé :</translation>
    </message>
    <message>
        <source>File No.:</source>
        <translation>N° dossier :</translation>
    </message>
    <message>
        <source>Province:</source>
        <translation>Province :</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Service :</translation>
    </message>
    <message>
        <source>Vehicle Information</source>
        <translation>Renseignements sur le véhicule</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Serial no.: </source>
        <translation>N° de série : </translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>GST/HST</source>
        <translation>TPS/TVH</translation>
    </message>
    <message>
        <source>PST</source>
        <translation>TVP</translation>
    </message>
    <message>
        <source>Lease cost (excl. insurance)</source>
        <translation>Location (sans assurance)</translation>
    </message>
    <message>
        <source>Acquisition cost</source>
        <translation>Coût d&apos;achat</translation>
    </message>
    <message>
        <source>GST/HST on lease</source>
        <translation>TPS/TVH sur la location</translation>
    </message>
    <message>
        <source>GST/HST on acquisition</source>
        <translation>TPS/TVH sur l&apos;achat</translation>
    </message>
    <message>
        <source>PST on lease</source>
        <translation>TVP sur la location</translation>
    </message>
    <message>
        <source>PST on acquisition</source>
        <translation>TVP sur l&apos;achat</translation>
    </message>
    <message>
        <source>Usage Information</source>
        <translation>Renseignements sur l&apos;utilisation</translation>
    </message>
    <message>
        <source>Date vehicle made available</source>
        <translation>Date de mise à disposition</translation>
    </message>
    <message>
        <source>Date vehicle returned</source>
        <translation>Date de retour du véhicule</translation>
    </message>
    <message>
        <source>Days available, if not entire period</source>
        <translation>Jours disponibles, si partiel</translation>
    </message>
    <message>
        <source>Total kilometres driven</source>
        <translation>Kilomètres parcourus au total</translation>
    </message>
    <message>
        <source>Personal kilometres driven</source>
        <translation>Kilomètres personnels parcourus</translation>
    </message>
    <message>
        <source>Reimbursements</source>
        <translation>Remboursements</translation>
    </message>
    <message>
        <source>Re. standby charge</source>
        <translation>Droit d&apos;usage</translation>
    </message>
    <message>
        <source>Re. operating costs</source>
        <translation>Frais de fonctionnement</translation>
    </message>
    <message>
        <source>Actual operating costs</source>
        <translation>Frais de fonctionnement réels</translation>
    </message>
    <message>
        <source>(including GST/HST and PST)</source>
        <translation>(TPS/TVH et TVP comprises)</translation>
    </message>
    <message>
        <source>Only applicable where employee made reimbursements with respect to personal use of the vehicle</source>
        <translation>Seulement si l&apos;employé a remboursé des montants pour l&apos;usage personnel du véhicule</translation>
    </message>
    <message>
        <source>/ Month</source>
        <translation>/ mois</translation>
    </message>
    <message>
        <source>/ Period</source>
        <translation>/ période</translation>
    </message>
    <message>
        <source>Federal Automobile Taxable Benefit Calculation</source>
        <translation>Calcul de l&apos;avantage imposable fédéral (automobile)</translation>
    </message>
    <message>
        <source>Provincial Automobile Taxable Benefit Calculation</source>
        <translation>Calcul de l&apos;avantage imposable provincial (automobile)</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>under Regular</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>under Optional</comment>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Lease cost</source>
        <translation>Frais de location</translation>
    </message>
    <message>
        <source>Number of days vehicle available</source>
        <translation>Nombre de jours de disponibilité</translation>
    </message>
    <message>
        <source>Number of months vehicle available</source>
        <translation>Nombre de mois de disponibilité</translation>
    </message>
    <message>
        <source>Employee reimbursements re. standby charge</source>
        <translation>Remboursements : droit d&apos;usage</translation>
    </message>
    <message>
        <source>Employee reimbursements re. operating costs</source>
        <translation>Remboursements : frais de fonctionnement</translation>
    </message>
    <message>
        <source>Standby Charge</source>
        <translation>Droit d&apos;usage</translation>
    </message>
    <message>
        <source>Less: Amount reimbursed by employee:</source>
        <translation>Moins : remboursement de l&apos;employé :</translation>
    </message>
    <message>
        <source>Operating Costs</source>
        <translation>Frais de fonctionnement</translation>
    </message>
    <message>
        <source>Note: Employee reimbursements exceed operating costs </source>
        <translation>Remarque : les remboursements de l&apos;employé dépassent les frais </translation>
    </message>
    <message>
        <source>attributable to personal kilometres driven</source>
        <translation>de fonctionnement attribuables aux kilomètres personnels</translation>
    </message>
    <message>
        <source>Less: amount reimbursed by employee:</source>
        <translation>Moins : remboursement de l&apos;employé :</translation>
    </message>
    <message>
        <source>TOTAL FEDERAL TAXABLE BENEFITS</source>
        <translation>TOTAL DES AVANTAGES FÉDÉRAUX</translation>
    </message>
    <message>
        <source>TOTAL PROVINCIAL TAXABLE BENEFITS</source>
        <translation>TOTAL DES AVANTAGES PROVINCIAUX</translation>
    </message>
    <message>
        <source>Federal Automobile Taxable Benefit</source>
        <translation>Avantage imposable fédéral relatif à l&apos;automobile</translation>
    </message>
    <message>
        <source>Quebec Automobile Taxable Benefit</source>
        <translation>Avantage imposable du Québec relatif à l&apos;automobile</translation>
    </message>
    <message>
        <source>Request to Use Optional Calculation</source>
        <translation>Choix du calcul facultatif</translation>
    </message>
    <message>
        <source>Employer:  </source>
        <translation>Employeur :  </translation>
    </message>
    <message>
        <source>I hereby elect to have my automobile benefit calculated pursuant</source>
        <translation>Je choisis que mon avantage relatif à l&apos;usage d&apos;une automobile soit calculé</translation>
    </message>
    <message>
        <source>to Section 6(1)(k) of the Canadian Income Tax Act.</source>
        <translation>selon l&apos;alinéa 6(1)k) de la Loi de l&apos;impôt sur le revenu.</translation>
    </message>
    <message>
        <source>to Section 41.1 of the Quebec Taxation Act.</source>
        <translation>selon l&apos;article 41.1 de la Loi sur les impôts du Québec.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>under *Total</comment>
        <translation>coût</translation>
    </message>
    <message>
        <source>Vehicle Description</source>
        <translation>Description du véhicule</translation>
    </message>
    <message>
        <source>*Total</source>
        <translation>*Total</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Avail.</source>
        <translation>dispo.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Pers.</source>
        <translation>Pers.</translation>
    </message>
    <message>
        <source>Reimb.</source>
        <translation>Remb.</translation>
    </message>
    <message>
        <source>S.C.</source>
        <translation>D.U.</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>F.F.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réels</translation>
    </message>
    <message>
        <source> Employee and Vehicle List</source>
        <translation> Liste des employés et des véhicules</translation>
    </message>
    <message>
        <source>* including taxes</source>
        <translation>* taxes comprises</translation>
    </message>
    <message>
        <source>Pay Pds</source>
        <translation>Paies</translation>
    </message>
    <message>
        <source>Per Yr</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>Per Pay</source>
        <translation>Par paie</translation>
    </message>
    <message>
        <source>Federal Taxable Benefit</source>
        <translation>Avantage imposable fédéral</translation>
    </message>
    <message>
        <source>Quebec Taxable Benefit</source>
        <translation>Avantage imposable du Québec</translation>
    </message>
    <message>
        <source>Automobile Taxable Benefits Per Pay Period</source>
        <translation>Avantages imposables (automobiles) par période de paie</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Prov.</translation>
    </message>
    <message>
        <source>Dept.</source>
        <translation>Serv.</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Nom de l&apos;employé</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>N° dossier</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultative</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>mixte</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>T4 (34)</source>
        <translation>T4 (34)</translation>
    </message>
    <message>
        <source>RL-1 (A,W)</source>
        <translation>RL-1 (A,W)</translation>
    </message>
    <message>
        <source>QST</source>
        <translation>TVQ</translation>
    </message>
    <message>
        <source>Taxable Benefit</source>
        <translation>Avantage imposable</translation>
    </message>
    <message>
        <source>Benefit</source>
        <translation>imposable</translation>
    </message>
    <message>
        <source>Remittable Tax</source>
        <translation>Taxe à remettre</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Federal Per Pay</source>
        <translation>Fédéral par paie</translation>
    </message>
    <message>
        <source>Quebec Per Pay</source>
        <translation>Québec par paie</translation>
    </message>
    <message>
        <source>Automobile Benefit Slip Amounts</source>
        <translation>Montants des feuillets (avantage automobile)</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>under *Oper.</comment>
        <translation>fonct.</translation>
    </message>
    <message>
        <source>*Standby</source>
        <translation>*Droit</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>d&apos;usage</translation>
    </message>
    <message>
        <source>*Oper.</source>
        <translation>*Frais</translation>
    </message>
    <message>
        <source>Tax Incl.</source>
        <translation>taxes incl.</translation>
    </message>
    <message>
        <source>Tax Included In</source>
        <translation>Taxes incluses dans</translation>
    </message>
    <message>
        <source>Net Remittable GST/HST Re. Automobile Taxable Benefits</source>
        <translation>TPS/TVH nette à remettre (avantages automobiles)</translation>
    </message>
    <message>
        <source>Net Remittable QST Re. Automobile Taxable Benefits</source>
        <translation>TVQ nette à remettre (avantages automobiles)</translation>
    </message>
    <message>
        <source>* before reimbursements</source>
        <translation>* avant remboursements</translation>
    </message>
    <message>
        <source>Prov</source>
        <translation>Prov</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>Federal</source>
        <translation>Fédéral</translation>
    </message>
    <message>
        <source>Taxable</source>
        <translation>Avantage</translation>
    </message>
    <message>
        <source>Quebec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Automobile Taxable Benefits Summary</source>
        <translation>Sommaire des avantages imposables (automobiles)</translation>
    </message>
    <message>
        <source>Vehicle: </source>
        <translation>Véhicule : </translation>
    </message>
    <message>
        <source>Ser. no.: </source>
        <translation>N° série : </translation>
    </message>
    <message>
        <source>Click to cancel printing</source>
        <translation>Cliquez pour annuler l&apos;impression</translation>
    </message>
    <message>
        <source>Cancel printing?</source>
        <translation>Annuler l&apos;impression?</translation>
    </message>
    <message>
        <source>COMBINED VEHICLES</source>
        <translation>VÉHICULES COMBINÉS</translation>
    </message>
    <message>
        <source>The report(s) could not be saved in %1: %2. No file was written there; print again once the cause is put right, or choose another folder.</source>
        <translation>Le ou les rapports n&apos;ont pas pu être enregistrés dans %1 : %2. Aucun fichier n&apos;y a été écrit; imprimez de nouveau une fois la cause corrigée, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>This employee does not qualify for a combined vehicle report because there are both purchased and leased vehicles.</source>
        <translation>Cet employé ne peut pas avoir un rapport de véhicules combinés, car il a à la fois des véhicules achetés et des véhicules loués.</translation>
    </message>
    <message>
        <source>Not all employees with multiple vehicles qualify for combined vehicle reporting. %1 employees have both purchased and leased vehicles which cannot be combined.</source>
        <translation>Les employés ayant plusieurs véhicules ne peuvent pas tous avoir un rapport de véhicules combinés. %1 employés ont à la fois des véhicules achetés et des véhicules loués, qui ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>Not all employees with multiple vehicles qualify for combined vehicle reporting.  One employee has both purchased and leased vehicles which cannot be combined.</source>
        <translation>Les employés ayant plusieurs véhicules ne peuvent pas tous avoir un rapport de véhicules combinés. Un employé a à la fois des véhicules achetés et des véhicules loués, qui ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>The report will be sorted by vehicle cost. Employees with multiple vehicles during the period may appear more than once.</source>
        <translation>Le rapport sera trié par coût du véhicule. Les employés ayant eu plusieurs véhicules pendant la période peuvent y figurer plus d&apos;une fois.</translation>
    </message>
</context>
<context>
    <name>RollFwd</name>
    <message>
        <source>Bring Forward Previous Year&apos;s Data</source>
        <translation>Reporter les données de l&apos;année précédente</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Poursuivre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select the location of your 2000 Tolvane database and click Proceed.</source>
        <translation>Choisissez l&apos;emplacement de votre base de données Tolvane 2000 et cliquez sur Poursuivre.</translation>
    </message>
    <message>
        <source>Select the folder of your 2000 Tolvane database</source>
        <translation>Choisissez le dossier de votre base de données Tolvane 2000</translation>
    </message>
    <message>
        <source>The selected folder does not contain a 2000 Tolvane database file.</source>
        <translation>Le dossier choisi ne contient pas de fichier de base de données Tolvane 2000.</translation>
    </message>
    <message>
        <source>WARNING!!</source>
        <translation>AVERTISSEMENT!!</translation>
    </message>
    <message>
        <source>Procedure cancelled</source>
        <translation>Opération annulée</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>OK to delete the company %1 and all its employee records?</source>
        <translation>Supprimer l&apos;entreprise %1 et tous les dossiers de ses employés?</translation>
    </message>
    <message>
        <source> %1 employee records will be permanently deleted. Are you sure?</source>
        <translation> %1 dossiers d&apos;employés seront supprimés définitivement. Êtes-vous certain?</translation>
    </message>
    <message>
        <source>Delete Current Company?</source>
        <translation>Supprimer l&apos;entreprise courante?</translation>
    </message>
    <message>
        <source>OK to delete company %1?</source>
        <translation>Supprimer l&apos;entreprise %1?</translation>
    </message>
    <message>
        <source>There are no companies on file.</source>
        <translation>Il n&apos;y a aucune entreprise au dossier.</translation>
    </message>
    <message>
        <source>You must create a company before you can work with employees.</source>
        <translation>Vous devez créer une entreprise avant de travailler avec des employés.</translation>
    </message>
    <message>
        <source>There are no employees on file.</source>
        <translation>Il n&apos;y a aucun employé au dossier.</translation>
    </message>
    <message>
        <source>There are no employees on file for the current company.</source>
        <translation>Il n&apos;y a aucun employé au dossier pour l&apos;entreprise courante.</translation>
    </message>
    <message>
        <source>OK to delete the current employee and associated vehicles?</source>
        <translation>Supprimer l&apos;employé courant et ses véhicules?</translation>
    </message>
    <message>
        <source>OK to delete the current employee?</source>
        <translation>Supprimer l&apos;employé courant?</translation>
    </message>
    <message>
        <source>Updating the structure of table %1...</source>
        <translation>Mise à jour de la structure de la table %1...</translation>
    </message>
    <message>
        <source>Tolvane is already running</source>
        <translation>Tolvane est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>You must create an employee before you can work with vehicles.</source>
        <translation>Vous devez créer un employé avant de travailler avec des véhicules.</translation>
    </message>
    <message>
        <source>There are no vehicles on file.</source>
        <translation>Il n&apos;y a aucun véhicule au dossier.</translation>
    </message>
    <message>
        <source>There are no vehicles on file for the current employee.</source>
        <translation>Il n&apos;y a aucun véhicule au dossier pour l&apos;employé courant.</translation>
    </message>
    <message>
        <source>OK to delete the current vehicle?</source>
        <translation>Supprimer le véhicule courant?</translation>
    </message>
    <message>
        <source>(Unnamed company)</source>
        <translation>(Entreprise sans nom)</translation>
    </message>
    <message>
        <source>Value must be in the range 0 to 999,999,999.99</source>
        <translation>La valeur doit être comprise entre 0 et 999 999 999,99</translation>
    </message>
    <message>
        <source>This %1 was changed on another workstation after you opened it.

Yes: save what is on your screen, replacing the other workstation&apos;s changes.
No: show the %1 as it is now stored; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>company</comment>
        <translation>Cette entreprise a été modifiée à un autre poste de travail après que vous l&apos;avez ouverte.

Oui&#xa0;: enregistrer ce qui est à l&apos;écran, à la place des modifications de l&apos;autre poste.
Non&#xa0;: afficher l&apos;entreprise telle qu&apos;enregistrée maintenant; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>This %1 was changed on another workstation after you opened it.

Yes: save what is on your screen, replacing the other workstation&apos;s changes.
No: show the %1 as it is now stored; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>employee</comment>
        <translation>Cet employé a été modifié à un autre poste de travail après que vous l&apos;avez ouvert.

Oui&#xa0;: enregistrer ce qui est à l&apos;écran, à la place des modifications de l&apos;autre poste.
Non&#xa0;: afficher l&apos;employé tel qu&apos;enregistré maintenant; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>This %1 was changed on another workstation after you opened it.

Yes: save what is on your screen, replacing the other workstation&apos;s changes.
No: show the %1 as it is now stored; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>vehicle</comment>
        <translation>Ce véhicule a été modifié à un autre poste de travail après que vous l&apos;avez ouvert.

Oui&#xa0;: enregistrer ce qui est à l&apos;écran, à la place des modifications de l&apos;autre poste.
Non&#xa0;: afficher le véhicule tel qu&apos;enregistré maintenant; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>This %1 was deleted on another workstation after you opened it, so your changes cannot be saved.

OK: close the %1; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>company</comment>
        <translation>Cette entreprise a été supprimée à un autre poste de travail après que vous l&apos;avez ouverte; vos modifications ne peuvent donc pas être enregistrées.

OK&#xa0;: fermer la fiche de l&apos;entreprise; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>This %1 was deleted on another workstation after you opened it, so your changes cannot be saved.

OK: close the %1; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>employee</comment>
        <translation>Cet employé a été supprimé à un autre poste de travail après que vous l&apos;avez ouvert; vos modifications ne peuvent donc pas être enregistrées.

OK&#xa0;: fermer la fiche de l&apos;employé; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>This %1 was deleted on another workstation after you opened it, so your changes cannot be saved.

OK: close the %1; your changes are lost.
Cancel: go back to editing without saving.</source>
        <comment>vehicle</comment>
        <translation>Ce véhicule a été supprimé à un autre poste de travail après que vous l&apos;avez ouvert; vos modifications ne peuvent donc pas être enregistrées.

OK&#xa0;: fermer la fiche du véhicule; vos modifications sont perdues.
Annuler&#xa0;: reprendre la saisie sans enregistrer.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1 record?</source>
        <comment>Company</comment>
        <translation>Voulez-vous enregistrer les modifications de la fiche de l&apos;entreprise?</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1 record?</source>
        <comment>Employee</comment>
        <translation>Voulez-vous enregistrer les modifications de la fiche de l&apos;employé?</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1 record?</source>
        <comment>Vehicle</comment>
        <translation>Voulez-vous enregistrer les modifications de la fiche du véhicule?</translation>
    </message>
    <message>
        <source>Changed on Another Workstation</source>
        <translation>Modifié à un autre poste de travail</translation>
    </message>
    <message>
        <source>Deleted on Another Workstation</source>
        <translation>Supprimé à un autre poste de travail</translation>
    </message>
    <message>
        <source>Database Repair</source>
        <translation>Réparation de la base de données</translation>
    </message>
    <message>
        <source>Selected folder: %1

BRINGING FORWARD 2000 TOLVANE DATA WILL DESTROY ANY DATA YOU HAVE ENTERED IN THE 2001 DATABASE. ARE YOU SURE YOU WANT TO DO THIS?</source>
        <translation>Dossier choisi&#xa0;: %1

REPORTER LES DONNÉES DE TOLVANE 2000 DÉTRUIRA TOUTES LES DONNÉES QUE VOUS AVEZ SAISIES DANS LA BASE DE DONNÉES 2001. VOULEZ-VOUS VRAIMENT LE FAIRE?</translation>
    </message>
    <message>
        <source>2000 data has been brought forward.</source>
        <translation>Les données de 2000 ont été reportées.</translation>
    </message>
    <message>
        <source>2000 data has been brought forward.

The 2001 database it replaced was kept as %1.</source>
        <translation>Les données de 2000 ont été reportées.

La base de données 2001 remplacée a été conservée sous %1.</translation>
    </message>
    <message>
        <source>(Unnamed vehicle)</source>
        <translation>(Véhicule sans nom)</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Retourné</translation>
    </message>
    <message>
        <source>Based on the dates available and returned, the maximum days available in %1 is %2.</source>
        <translation>Selon les dates de disponibilité et de retour, le nombre maximal de jours de disponibilité en %1 est de %2.</translation>
    </message>
    <message>
        <source>Personal kilometres may not be more than total kilometres.</source>
        <translation>Les kilomètres parcourus à des fins personnelles ne peuvent pas dépasser le total des kilomètres.</translation>
    </message>
    <message>
        <source>Personal Kilometres</source>
        <translation>Kilomètres personnels</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Date returned may not be earlier than date available.</source>
        <translation>La date de retour ne peut pas précéder la date de disponibilité.</translation>
    </message>
    <message>
        <source>Date Out of Range</source>
        <translation>Date hors limites</translation>
    </message>
    <message>
        <source>Days Available Current Year</source>
        <translation>Jours de disponibilité, année courante</translation>
    </message>
    <message>
        <source>Days Available Next Year</source>
        <translation>Jours de disponibilité, année suivante</translation>
    </message>
    <message>
        <source>Lease cost</source>
        <translation>Frais de location</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>Acquisition cost</source>
        <translation>Coût d&apos;achat</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>HST</source>
        <translation>TVH</translation>
    </message>
    <message>
        <source>PST</source>
        <translation>TVP</translation>
    </message>
    <message>
        <source>This vehicle&apos;s %1 is %2 and its PST %3. Replace them with the taxes calculated on the cost: %1 %4 and PST %5?</source>
        <translation>La %1 de ce véhicule est de %2 et sa TVP de %3. Les remplacer par les taxes calculées sur le coût&#xa0;: %1 %4 et TVP %5?</translation>
    </message>
    <message>
        <source>Calculate PST at %1 and %2 at %3</source>
        <translation>Calculer la TVP à %1 et la %2 à %3</translation>
    </message>
    <message>
        <source>Kilometres must be from 0 to 999,999</source>
        <translation>Les kilomètres doivent être compris entre 0 et 999 999</translation>
    </message>
    <message>
        <source>Enter a valid date available. For example, enter May 31, 1999 as %1</source>
        <translation>Entrez une date de disponibilité valide. Par exemple, entrez le 31 mai 1999 sous la forme %1</translation>
    </message>
    <message>
        <source>Enter a valid date returned. For example, enter May 31, 1999 as %1</source>
        <translation>Entrez une date de retour valide. Par exemple, entrez le 31 mai 1999 sous la forme %1</translation>
    </message>
</context>
<context>
    <name>SelectCompany</name>
    <message>
        <source>Select Company</source>
        <translation>Choisir une entreprise</translation>
    </message>
    <message>
        <source>Cannot locate selected company. Exit Tolvane and try again.</source>
        <translation>Impossible de trouver l&apos;entreprise choisie. Quittez Tolvane et réessayez.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>SelectEmployee</name>
    <message>
        <source>Select Employee</source>
        <translation>Choisir un employé</translation>
    </message>
    <message>
        <source>Cannot locate selected employee. Exit Tolvane and try again.</source>
        <translation>Impossible de trouver l&apos;employé choisi. Quittez Tolvane et réessayez.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Vehicle</name>
    <message>
        <source>Calc Tax</source>
        <translation>Calcul des taxes</translation>
    </message>
    <message>
        <source>Vehicle Information - %1</source>
        <translation>Renseignements sur le véhicule - %1</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>Nouveau (Ctrl+N)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Print report (Ctrl+P)</source>
        <translation>Imprimer le rapport (Ctrl+P)</translation>
    </message>
    <message>
        <source>Company edit window (Alt+C)</source>
        <translation>Fenêtre des entreprises (Alt+C)</translation>
    </message>
    <message>
        <source>Employee edit window (Alt+E)</source>
        <translation>Fenêtre des employés (Alt+E)</translation>
    </message>
    <message>
        <source>Delete this vehicle (Ctrl+D)</source>
        <translation>Supprimer ce véhicule (Ctrl+D)</translation>
    </message>
    <message>
        <source>First vehicle (Ctrl+F)</source>
        <translation>Premier véhicule (Ctrl+F)</translation>
    </message>
    <message>
        <source>Previous vehicle (Ctrl+&lt;)</source>
        <translation>Véhicule précédent (Ctrl+&lt;)</translation>
    </message>
    <message>
        <source>Next vehicle (Ctrl+&gt;)</source>
        <translation>Véhicule suivant (Ctrl+&gt;)</translation>
    </message>
    <message>
        <source>Last vehicle (Ctrl+L)</source>
        <translation>Dernier véhicule (Ctrl+L)</translation>
    </message>
    <message>
        <source>Current year
%1</source>
        <translation>Année courante
%1</translation>
    </message>
    <message>
        <source>Planning year
%1</source>
        <translation>Année de planification
%1</translation>
    </message>
    <message>
        <source>Invalid Entry</source>
        <translation>Entrée non valide</translation>
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Vehicle Cost</source>
        <translation>Coût du véhicule</translation>
    </message>
    <message>
        <source>Vehicle is leased</source>
        <translation>Véhicule loué</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Paiement mensuel</translation>
    </message>
    <message>
        <source>Period payment</source>
        <translation>Paiement par période</translation>
    </message>
    <message>
        <source>Calc&amp;Tax</source>
        <translation>Calcul des &amp;taxes</translation>
    </message>
    <message>
        <source>Usage and Reimbursements</source>
        <translation>Utilisation et remboursements</translation>
    </message>
    <message>
        <source>Date available</source>
        <translation>Date de disponibilité</translation>
    </message>
    <message>
        <source>Date returned</source>
        <translation>Date de retour</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Année courante</translation>
    </message>
    <message>
        <source>Planning year</source>
        <translation>Année de planification</translation>
    </message>
    <message>
        <source>Number of days available</source>
        <translation>Nombre de jours de disponibilité</translation>
    </message>
    <message>
        <source>Total kilometres driven</source>
        <translation>Total des kilomètres parcourus</translation>
    </message>
    <message>
        <source>Personal kilometres driven</source>
        <translation>Kilomètres parcourus à des fins personnelles</translation>
    </message>
    <message>
        <source>Reimbursements re. standby charge</source>
        <translation>Remboursements – droit d&apos;usage</translation>
    </message>
    <message>
        <source>Reimbursements re. operating cost</source>
        <translation>Remboursements – frais de fonctionnement</translation>
    </message>
    <message>
        <source>Actual operating cost</source>
        <translation>Frais de fonctionnement réels</translation>
    </message>
</context>
</TS>
