<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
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
</TS>
