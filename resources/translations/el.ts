<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Οι δημιουργοί του Kestrix4K. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Εγχειρίδιο και ενημερώσεις Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Διαδίκτυο. Πατήστε το κουμπί «Λήψη ενημέρωσης» για να αναζητήσετε στο Διαδίκτυο το εγχειρίδιο χρήσης και νέα έκδοση του λογισμικού.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Όνομα αρχείου: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Έκδοση: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Σχολιασμός</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Επιλογή χρώματος:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Πάχος γραμμής:</translation>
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
        <translation>Μέγεθος γραμμάτων:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Γραμματοσειρά:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ρυθμίσεις σχολιασμού</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Διαφάνεια:</translation>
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
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Μέγεθος εξόδου</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Λειτουργία εικόνας</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Φωτο/Κείμενο</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Αυτόματη έκθεση</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Έκδοση FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Αυτόματη ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά</translation>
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
        <translation>Είναι φάκελος.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>και %1 ακόμη</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση στο %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Μονάδα cloud</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Αποθήκευση cloud</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Κοινωνικό δίκτυο</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Η σύνδεση δεν ολοκληρώθηκε στο πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Η σύνδεση σε αυτή την υπηρεσία δεν έχει ρυθμιστεί.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Η σύνδεση δεν μπόρεσε να περιμένει το πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Η σύνδεση απορρίφθηκε.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Η υπηρεσία δεν επέτρεψε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση της σύνδεσης.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του προγράμματος περιήγησης.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>η αποστολή ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Η αποστολή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Το αρχείο είναι πολύ μεγάλο. Πρέπει να είναι μικρότερο από 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Η αποστολή θα διακοπεί.
Στείλτε ξανά τα αρχεία.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της απάντησης JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Ελέγξτε ότι το δίκτυο λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Ελήφθη μη αναμενόμενη απάντηση.
Στείλτε ξανά τα αρχεία.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Η σύνδεση έληξε. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Θέλετε να συνεχίσετε τις τελευταίες αποστολές;</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Επιλέξτε τουλάχιστον ένα αρχείο.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Έχετε ήδη επιλέξει %1 αρχεία.
Επιλέξτε λιγότερα από 30 αρχεία για αποστολή.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Η αποστολή ολοκληρώθηκε. %1 από %2 αρχεία δεν έφτασαν.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Η αποστολή του %1 απέτυχε. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για ανάγνωση.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Θέλετε σίγουρα να διακόψετε την αποστολή αρχείων;</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Επιλέξτε συχνότητα δικτύου</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Βόρεια και Νότια Αμερική, Ιαπωνία,
Κορέα, Ταϊβάν)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (λοιπές περιοχές)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Εφαρμογή</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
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
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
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
        <translation>Δεν έχει οριστεί πρόγραμμα για το άνοιγμα αυτού του συνδέσμου.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Αναζήτηση πηγής βίντεο</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Τροφοδοσία</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Αυτόματη ρύθμιση</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Πάγωμα</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Λήψη στατικής εικόνας</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Λήψη time-lapse</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ρυθμίσεις σχολιασμού</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Θέλετε να διακόψετε το time-lapse;</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Θέλετε να διακόψετε την εγγραφή;</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Η σύνδεση τερματίστηκε.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος για την αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Η αποθήκευση της εικόνας απέτυχε!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Αποσύνδεση δικτύου</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Ελέγξτε τη σύνδεση δικτύου.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Σύνδεση IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση στον διακομιστή.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Δεν ελήφθησαν δεδομένα από τον διακομιστή.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Ελέγξτε το τμήμα δικτύου.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Φιλμ</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Διαφάνεια</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Μικροσκόπιο</translation>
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
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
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
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Φιλμ</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Διαφάνεια</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Μικροσκόπιο</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Μεταφορά μπροστά</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Μεταφορά πίσω</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Ένα επίπεδο μπροστά</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Ένα επίπεδο πίσω</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Αντιγραφή αντικειμένου</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Ελεύθερο σχέδιο</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Βέλος</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ρυθμίσεις σχολιασμού</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Θετικό/αρνητικό</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Έγγραφο (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Εγγραφή αρχείου</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το αρχείο;</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Αυτά τα αρχεία δεν ήταν δυνατό να διαγραφούν:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Δεν υπάρχει εικόνα στα επιλεγμένα αρχεία.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Ελέγξτε ότι έχει εγκατασταθεί και ρυθμιστεί σωστά πρόγραμμα email.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της εικόνας.</translation>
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
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Πρώτη σελίδα</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Τελευταία σελίδα</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Μετάβαση  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Σελίδα , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Η σελίδα πρέπει να είναι 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Η σελίδα πρέπει να είναι από 1 έως </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Ελέγξτε τη συσκευή σας.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος για την αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Η αποθήκευση της εικόνας απέτυχε!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Διακόψτε το time-lapse, την εγγραφή ή το πάγωμα.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το αρχείο;</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της εικόνας.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Δεν έχει οριστεί πρόγραμμα για την αναπαραγωγή αυτού του βίντεο.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Αποθηκεύστε την εικόνα με όνομα που τελειώνει σε .jpg ή .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Εικόνα (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Θέλετε σίγουρα να κλείσετε το πρόγραμμα; 
Εκτελείται time-lapse, εγγραφή ή cloud.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Περιμένετε...</translation>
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
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Επανεκκινήστε τη συσκευή για να εφαρμοστεί η ρύθμιση.</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Λυχνία</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Ελεύθερο σχέδιο</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Βέλος</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Μάσκα</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Προβολέας</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Κοινή χρήση εικόνας</translation>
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
        <translation>σύνδεση με</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Χειροκίνητη σύνδεση IP</translation>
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
        <translation>σύνδεση με</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Ελέγξτε τη σύνδεση με την ασύρματη βάση.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Ελέγξτε τον κωδικό πρόσβασης ή τη σύνδεση δικτύου.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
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
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Αυτός ο υπολογιστής δεν υποστηρίζει αποκωδικοποίηση υλικού.
Μειώστε την ανάλυση εξόδου της κάμερας εγγράφων.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Ελέγξτε ότι το πρόγραμμα οδήγησης ήχου λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>Παραλείφθηκαν %1 εικόνες επειδή ο υπολογιστής δεν πρόλαβε.
Η εγγραφή στο %2 διατηρείται και παίζει σε πραγματική ταχύτητα.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Η εγγραφή διακόπηκε: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>η κάμερα χάθηκε</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ο δίσκος γέμισε</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>ο φάκελος %1 δεν υπάρχει πια</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>δεν ήταν δυνατή η εγγραφή του αρχείου (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Ό,τι εγγράφηκε ως τότε διατηρείται στο %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Κάμερα εγγράφων USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Ασύρματη κάμερα εγγράφων</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Διακομιστής κοινής χρήσης</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Αναζήτηση</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF χωρίς χέρια</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Αυτόματη έκθεση</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ενεργό</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Ανενεργό</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Αυτόματη ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Φωτο / Κείμενο</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Φωτο</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Κείμενο</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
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
        <translation> Αναστροφή</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Μέγεθος εξόδου</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Συχνότητα δικτύου</translation>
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
        <translation>Έκδοση FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Υψηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Μεσαίος ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Χαμηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Επανεκκινήστε το RV-300 για να εφαρμοστεί η ρύθμιση.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Αναστροφή</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Φιλμ</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Διαφάνεια</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Μικροσκόπιο</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Το διάστημα λήψης πρέπει να είναι από 1 έως 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Η διάρκεια λήψης πρέπει να είναι από 1 έως 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Ο αριθμός καρέ πρέπει να είναι από 1 έως 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Επιτρέπονται μόνο λατινικά γράμματα και αριθμοί.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Το διάστημα λήψης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Η διάρκεια λήψης δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Ο αριθμός καρέ δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Επιλέξτε ξανά την ώρα έναρξης.</translation>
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
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ρυθμίσεις time-lapse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Τώρα</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Έναρξη στις</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Αριθμός καρέ</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ώρες</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Καρέ</translation>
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
        <translation>Προειδοποίηση</translation>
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
        <translation>Φάκελος αρχείων:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Εγγραφή ήχου:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Ενεργοποίηση εγγραφής ήχου</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Επαναφορά λογισμικού:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Κοινή χρήση εικόνας:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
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
        <translation> Επαναφορά</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Αναζήτηση</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Ήχος:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Ελέγξτε ότι το πρόγραμμα οδήγησης ήχου λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Θέλετε σίγουρα να γίνει επαναφορά εργοστασιακών ρυθμίσεων;</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Θα χρειαστεί να επανεκκινήσετε το Kestrix 4K χειροκίνητα.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Επανεκκίνηση της εφαρμογής για εφαρμογή των αλλαγών;</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Εκτελείται time-lapse, εγγραφή ή cloud. Θα ολοκληρωθούν πριν κλείσει το πρόγραμμα. Συνέχεια;</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Ελέγξτε τη σύνδεση.</translation>
    </message>
</context>
</TS>
