<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Les auteurs de Kestrix4K. Tous droits réservés.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Manuel et mises à jour Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Vérifiez que vous êtes connecté à Internet. Cliquez sur « Télécharger la mise à jour » pour rechercher sur Internet le manuel d&apos;utilisation et une nouvelle version du logiciel.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Nom du fichier : Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build : </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Paramètres d&apos;annotation</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Mode d&apos;image</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Photo/Texte</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Version FW : </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Impossible d&apos;enregistrer dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Lecteur cloud</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Stockage cloud</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Réseau social</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>La connexion n&apos;a pas été terminée dans le navigateur.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>La connexion à ce service n&apos;est pas configurée.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>La connexion n&apos;a pas pu attendre le navigateur.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>La connexion a été refusée.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Le service n&apos;a pas autorisé la connexion.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>La connexion n&apos;a pas pu aboutir.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le navigateur Web.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>envoi annulé.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Envoi terminé.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Le fichier est trop volumineux. Il doit faire moins de 350 Mo</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>L&apos;envoi va s&apos;arrêter.
Veuillez renvoyer les fichiers.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Réponse JSON illisible.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Vérifiez que le réseau fonctionne normalement.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Réponse inattendue.
Veuillez renvoyer les fichiers.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>La session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Voulez-vous reprendre les derniers envois ?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Sélectionnez au moins un fichier.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Vous avez déjà sélectionné %1 fichiers.
Sélectionnez moins de 30 fichiers à envoyer.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Envoi terminé. %1 fichiers sur %2 ne sont pas arrivés.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Échec de l&apos;envoi de %1. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;envoi des fichiers ?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Choisissez la fréquence du secteur</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Amérique du Nord et du Sud, Japon,
Corée, Taïwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (autres régions)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>Aucun programme n&apos;est configuré pour ouvrir ce lien.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Rechercher une source vidéo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Réglage auto</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capturer une image</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Capture en accéléré</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Paramètres d&apos;annotation</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Voulez-vous arrêter l&apos;accéléré ?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Voulez-vous arrêter l&apos;enregistrement ?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Espace disque insuffisant pour enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image !</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Réseau déconnecté</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Connexion IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Aucune donnée reçue du serveur.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Vérifiez votre segment de réseau.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Paramètres d&apos;annotation</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positif/négatif</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Document (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Écriture du fichier</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier :
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Impossible d&apos;écrire le fichier :
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Ces fichiers n&apos;ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Aucune image parmi les fichiers cochés.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Vérifiez qu&apos;un programme de messagerie est installé et correctement configuré.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Aller à  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Page , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>La page doit être 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>La page doit être entre 1 et </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Vérifiez votre appareil.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Espace disque insuffisant pour enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image !</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Arrêtez l&apos;accéléré, l&apos;enregistrement ou l&apos;image figée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Aucun programme n&apos;est configuré pour lire cette vidéo.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Enregistrez l&apos;image sous un nom se terminant par .jpg ou .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Le fichier n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Image (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Voulez-vous vraiment quitter le logiciel ? 
L&apos;accéléré, l&apos;enregistrement ou le cloud est en cours.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Accéléré</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Redémarrez l&apos;appareil pour appliquer le réglage.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Partage d&apos;image</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>se connecter à</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Connexion IP manuelle</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>se connecter à</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Vérifiez la connexion à la base sans fil.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Vérifiez le mot de passe ou la connexion réseau.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Cet ordinateur ne prend pas en charge le décodage matériel.
Réduisez la résolution de sortie de la caméra de documents.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Vérifiez que le pilote audio fonctionne normalement.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 images ont été sautées car l&apos;ordinateur ne suivait pas.
L&apos;enregistrement dans %2 est conservé et se lit à vitesse réelle.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté : %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>la caméra a été perdue</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>le dossier %1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>le fichier n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Ce qui a été enregistré jusque-là est conservé dans %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Caméra de documents USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Caméra de documents sans fil</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Serveur de partage d&apos;image</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF mains libres</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition auto</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Activé</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Désactivé</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Photo / Texte</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Photo</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Texte</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Retourner</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Miroir</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Fréquence secteur</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Version FW :</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Fréquence d&apos;images élevée</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Fréquence d&apos;images moyenne</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Fréquence d&apos;images basse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Redémarrez le RV-300 pour appliquer le réglage.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>L&apos;intervalle de capture doit être entre 1 et 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>La durée de capture doit être entre 1 et 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Le nombre d&apos;images doit être entre 1 et 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Lettres latines et chiffres uniquement.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>L&apos;intervalle de capture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>La durée de capture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Le nombre d&apos;images ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Choisissez à nouveau l&apos;heure de début.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Accéléré</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Paramètres de l&apos;accéléré</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Immédiatement</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Début à</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>Dossier des fichiers :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Enregistrement audio :</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Activer l&apos;enregistrement audio</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Réinitialiser le logiciel :</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Partager l&apos;image :</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>Unicast/Multicast</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> Réinitialiser</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Parcourir</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Vérifiez que le pilote audio fonctionne normalement.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Voulez-vous vraiment rétablir les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Vous devrez redémarrer Kestrix 4K vous-même.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Redémarrer l&apos;application pour appliquer les modifications ?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>L&apos;accéléré, l&apos;enregistrement ou le cloud est en cours. Ils seront terminés avant la fermeture du programme. Continuer ?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Vérifiez votre connexion.</translation>
    </message>
</context>
</TS>
