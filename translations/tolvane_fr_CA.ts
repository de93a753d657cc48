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
    <name>Import</name>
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
        <source>Import</source>
        <translation>Importation</translation>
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
