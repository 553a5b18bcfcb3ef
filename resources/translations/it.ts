<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Gli autori di Kestrix4K. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Manuale e aggiornamenti di Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Verificare di essere connessi a Internet. Premere il pulsante &quot;Scarica aggiornamento&quot; per cercare in Internet il manuale utente e una nuova versione del software.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Nome file: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Spessore linea:</translation>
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
        <translation>Dimensione carattere:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Impostazioni annotazioni</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Trasparenza:</translation>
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
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Dimensione uscita</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Modalità immagine</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Testo</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Versione FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento bianco auto</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristina</translation>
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
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Impossibile salvare in %1: %2</translation>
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
        <translation>Unità cloud</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Archivio cloud</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Social network</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>L&apos;accesso non è stato completato nel browser.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>L&apos;accesso a questo servizio non è configurato.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>L&apos;accesso non ha potuto attendere il browser.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>L&apos;accesso è stato rifiutato.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Il servizio non ha consentito l&apos;accesso.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Impossibile completare l&apos;accesso.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Impossibile aprire il browser web.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>caricamento annullato.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Caricamento completato.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Il file è troppo grande. Deve essere inferiore a 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Il caricamento verrà interrotto.
Caricare di nuovo i file.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Impossibile leggere la risposta JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Verificare che la rete funzioni correttamente.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Risposta imprevista.
Caricare di nuovo i file.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>L&apos;accesso è scaduto. Accedere di nuovo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Riprendere gli ultimi caricamenti?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Selezionare almeno un file.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Sono già stati selezionati %1 file.
Selezionare meno di 30 file da caricare.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Caricamento completato. %1 file su %2 non sono arrivati.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Caricamento di %1 non riuscito. Continuare?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Impossibile aprire il file in lettura.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Interrompere il caricamento dei file?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Scegliere la frequenza di rete</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord e Sud America, Giappone,
Corea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (altre aree)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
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
        <translation>Nessun programma è configurato per aprire questo collegamento.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Cerca sorgente video</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Regolazione auto</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca immagine</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Cattura immagine</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Cattura time-lapse</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Impostazioni annotazioni</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Interrompere il time-lapse?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Interrompere la registrazione?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>La connessione è stata interrotta.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Spazio su disco insufficiente per salvare il file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Salvataggio immagine non riuscito!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Rete disconnessa</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Verificare la connessione di rete.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Connetti IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Nessun dato ricevuto dal server.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Verificare il segmento di rete.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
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
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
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
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco auto</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Impostazioni annotazioni</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positivo/negativo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Documento (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Scrittura file</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossibile aprire il file:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Impossibile scrivere il file:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Impossibile eliminare questi file:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Nessuna immagine tra i file selezionati.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Verificare che un programma di posta sia installato e configurato correttamente.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Impossibile aprire l&apos;immagine.</translation>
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
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Vai a  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Pagina , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>La pagina deve essere 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>La pagina deve essere tra 1 e </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Verificare il dispositivo.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Spazio su disco insufficiente per salvare il file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Salvataggio immagine non riuscito!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Interrompere il time-lapse, la registrazione o il blocco immagine.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Impossibile aprire l&apos;immagine.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Nessun programma è configurato per riprodurre questo video.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Salvare l&apos;immagine con un nome che termina in .jpg o .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Immagine (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Uscire dal programma? 
Time-lapse, registrazione o cloud in corso.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Riavviare il dispositivo per applicare l&apos;impostazione.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Riflettore</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Condivisione immagine</translation>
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
        <translation>connetti a</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Connessione IP manuale</translation>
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
        <translation>connetti a</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Verificare la connessione alla base wireless.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Verificare la password o la connessione di rete.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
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
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Questo computer non supporta la decodifica hardware.
Ridurre la risoluzione di uscita della document camera.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verificare che il driver audio funzioni correttamente.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 immagini sono state saltate perché il computer non teneva il passo.
La registrazione in %2 è conservata e si riproduce a velocità reale.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>La registrazione si è interrotta: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>la fotocamera è stata persa</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>la cartella %1 non esiste più</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>impossibile scrivere il file (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Quanto registrato fino ad allora è conservato in %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Document camera USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Document camera wireless</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Server condivisione immagine</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco auto</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF a mani libere</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Attivo</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Disattivo</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento bianco auto</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Testo</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Testo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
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
        <translation> Capovolgi</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Specchio</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Dimensione uscita</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frequenza di rete</translation>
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
        <translation>Versione FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Frequenza fotogrammi alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Frequenza fotogrammi media</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Frequenza fotogrammi bassa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Riavviare l&apos;RV-300 per applicare l&apos;impostazione.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Impossibile salvare le impostazioni in %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>L&apos;intervallo deve essere tra 1 e 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>La durata deve essere tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Il numero di fotogrammi deve essere tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Sono ammessi solo lettere latine e numeri.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>L&apos;intervallo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>La durata non può essere vuota.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Il numero di fotogrammi non può essere vuoto.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Scegliere di nuovo l&apos;ora di inizio.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Impostazioni time-lapse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Inizia alle</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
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
        <translation>Avviso</translation>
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
        <translation>Cartella file:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Registrazione audio:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Attiva registrazione audio</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Ripristino software:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Condividi immagine:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation> Ripristina</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Sfoglia</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verificare che il driver audio funzioni correttamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Sarà necessario riavviare Kestrix 4K manualmente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Riavviare l&apos;applicazione per applicare le modifiche?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Time-lapse, registrazione o cloud in corso. Verranno completati prima della chiusura del programma. Continuare?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Verificare la connessione.</translation>
    </message>
</context>
</TS>
